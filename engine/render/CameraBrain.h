#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Sits on the main camera and places it where the best live virtual camera aims (highest
// priority, then the one made live last), each late step. When the best one changes the camera
// blends from where it was to the new one over the blend time (eased, on scaled time); a blend
// time of 0 cuts. With no live virtual camera, or the brain disabled, the camera is left alone.
class CameraBrain : public Component {
public:
    float DefaultBlendTime() const { return _blendTime; }
    // Negative values read as 0.
    void SetDefaultBlendTime(float seconds) { _blendTime = seconds > 0 ? seconds : 0.0f; }

    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blendElapsed < _blendDuration; }

    // Places the camera now (also the late step's work).
    void ManualUpdate(float deltaTime);

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Apply(const glm::vec3& position, const glm::quat& rotation, float fieldOfView);

    Ref<VirtualCamera> _active;
    glm::vec3 _fromPosition{0.0f};
    glm::quat _fromRotation{1, 0, 0, 0};
    float _fromFov = 60.0f;
    float _blendTime = 2.0f;
    float _blendDuration = 0;
    float _blendElapsed = 0;
};

} // namespace Engine
