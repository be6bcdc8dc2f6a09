#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Zorvex::Project {

// A follow camera: eases towards a target at a locked height plus an offset, looks 2 units above a
// look target and can orbit a rotate target. Steps after all per-frame updates.
class CameraFollow : public Engine::Component {
public:
    static constexpr float OrbitDegreesPerSecond = 50.0f;
    static constexpr float LookHeight = 2.0f;

    void SetTarget(Engine::Transform* target);
    void SetOffset(const glm::vec3& offset) { _offset = offset; }
    const glm::vec3& CurrentOffset() const { return _offset; }
    void SetSpeed(float speed) { _cameraSpeed = speed; }
    float Speed() const { return _cameraSpeed; }
    void SetRotateAroundTarget(Engine::Transform* target) { _rotateTarget = target; }
    void SetLookTarget(Engine::Transform* target, const glm::vec3& position);
    void ResetValues();
    void SimlateUpdate(Engine::Transform& onTransform);

    Engine::Transform* FollowTarget() const { return _followTarget.Get(); }
    Engine::Transform* LookTarget() const { return _lookTarget.Get(); }
    Engine::Transform* RotateTarget() const { return _rotateTarget.Get(); }
    const glm::vec3& VectorTarget() const { return _vectorTarget; }
    float LockedHeight() const { return _lockedHeight; }

    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _followTarget;
    glm::vec3 _offset{0.0f};
    float _cameraSpeed = 1.0f;
    Engine::Ref<Engine::Transform> _lookTarget;
    Engine::Ref<Engine::Transform> _rotateTarget;
    glm::vec3 _vectorTarget{0.0f};
    float _lockedHeight = 0;
};

} // namespace Zorvex::Project
