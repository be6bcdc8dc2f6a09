#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {

// A camera placement the brain on the main camera may take: live while active and enabled; of the
// live ones the highest priority wins, and among equals the one made live last.
//
// With a follow target the virtual camera sits at the target's position plus the follow offset
// (world axes); with a look-at target it turns to face it. Without targets it stays where its
// transform puts it. The brain moves the virtual camera's transform to where it aims.
class VirtualCamera : public Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority);
    Transform* Follow() const { return _follow.Get(); }
    void SetFollow(Transform* target) { _follow = target; }
    Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }
    const glm::vec3& FollowOffset() const { return _followOffset; }
    void SetFollowOffset(const glm::vec3& offset) { _followOffset = offset; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    bool IsLive() const { return IsActiveAndEnabled(); }
    // Order of becoming live, for ties of priority.
    uint64_t LiveSince() const { return _liveSince; }

    // Moves the transform to follow and face the targets; answers where it now is.
    void Aim(glm::vec3& position, glm::quat& rotation);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    glm::vec3 _followOffset{0.0f};
    float _fieldOfView = 60.0f;
    int _priority = 10;
    uint64_t _liveSince = 0;
    bool _registered = false;
};

} // namespace Engine
