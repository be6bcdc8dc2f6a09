/*
 * Moves the camera to the best virtual camera's pose each late step, with an eased blend when the
 * best one changes. On a change it stores the present pose and field of view as the start and
 * resets the elapsed time; later updates advance that time until it reaches the duration. The
 * target is aimed again during the blend, so a moving target is followed.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCameraRegistry.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

void CameraBrain::OnEnable() {
    // A brain switched back on takes the best camera at once rather than blending from a stale pose.
    _active = nullptr;
    _blendDuration = _blendElapsed = 0;
}

void CameraBrain::OnLateUpdate() { ManualUpdate(GetScene().GetTime().deltaTime()); }

void CameraBrain::Apply(const glm::vec3& position, const glm::quat& rotation, float fieldOfView) {
    GetTransform().SetPositionAndRotation(position, rotation);
    if (Camera* camera = GetComponent<Camera>(); camera && camera->FieldOfView() != fieldOfView)
        camera->SetFieldOfView(fieldOfView);
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCamera* best = GetScene().Service<VirtualCameraRegistry>().Best();
    if (!best) {
        _active = nullptr;
        return;
    }
    if (best != _active.Get()) {
        // Must be read before _active is set. With no previous camera the duration becomes 0, so
        // IsBlending is false at once and the pose is applied as a cut.
        const bool first = !_active;
        _active = best;
        _fromPosition = GetTransform().Position();
        _fromRotation = GetTransform().Rotation();
        const Camera* camera = GetComponent<Camera>();
        _fromFov = camera ? camera->FieldOfView() : best->FieldOfView();
        _blendDuration = first ? 0.0f : _blendTime;
        _blendElapsed = 0;
    } else if (IsBlending()) {
        _blendElapsed = std::min(_blendElapsed + std::max(deltaTime, 0.0f), _blendDuration);
    }
    glm::vec3 position;
    glm::quat rotation;
    best->Aim(position, rotation);
    if (!IsBlending()) {
        Apply(position, rotation, best->FieldOfView());
        return;
    }
    // Reached only while elapsed is below the duration, so the divisor is above 0.
    const float t = _blendElapsed / _blendDuration;
    // Smoothstep, with no speed at either end: t = 0.25 gives 0.0625 * 2.5 = 0.156.
    const float eased = t * t * (3.0f - 2.0f * t);
    Apply(glm::mix(_fromPosition, position, eased), Math::Slerp(_fromRotation, rotation, eased),
          glm::mix(_fromFov, best->FieldOfView(), eased));
}

} // namespace Engine
