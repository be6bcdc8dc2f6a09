/*
 * Moves its own transform in late update through three separate steps, follow, look and orbit,
 * each skipped when its target is gone. The position is set before the look, so the camera aims
 * from where it now stands. SimlateUpdate applies the follow position to another transform at
 * once, without easing.
 */
#include "game/core/cameras/CameraFollow.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Zorvex::Project {

namespace {

bool IsZero(const glm::vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

} // namespace

void CameraFollow::SetTarget(Engine::Transform* target) {
    _followTarget = target;
    // The height is sampled once, so a target that later jumps does not lift the camera. A null
    // target keeps the last height.
    if (target) _lockedHeight = target->Position().y;
}

void CameraFollow::SetLookTarget(Engine::Transform* target, const glm::vec3& position) {
    // A transform takes precedence over the position, which is stored only when no transform is
    // given and it is not zero.
    if (target) {
        _lookTarget = target;
    } else if (!IsZero(position)) {
        _vectorTarget = position;
    }
}

void CameraFollow::ResetValues() {
    _followTarget.Reset();
    _lookTarget.Reset();
    _rotateTarget.Reset();
    _vectorTarget = glm::vec3(0.0f);
    _offset = glm::vec3(0.0f);
    _cameraSpeed = 1.0f;
    if (Engine::Camera* camera = Engine::Camera::Main()) camera->SetFieldOfView(60.0f);
}

void CameraFollow::OnLateUpdate() {
    Engine::Transform& self = GetTransform();
    const float dt = Engine::Time::DeltaTime();
    if (Engine::Transform* follow = _followTarget.Get()) {
        const glm::vec3 t = follow->Position();
        const glm::vec3 goal = glm::vec3(t.x, _lockedHeight, t.z) + _offset;
        // Covers a share of the remaining gap: at speed 1 and a 0.02 s frame, 2% of it.
        self.SetPosition(Engine::Math::Lerp(self.Position(), goal, dt * _cameraSpeed));
    }
    if (Engine::Transform* look = _lookTarget.Get()) self.LookAt(look->Position() + glm::vec3(0.0f, LookHeight, 0.0f));
    // The vector target acts here only as a switch: at zero the orbit stands still.
    if (Engine::Transform* rotate = _rotateTarget.Get(); rotate && !IsZero(_vectorTarget))
        self.RotateAround(rotate->Position(), Engine::Math::Up, dt * OrbitDegreesPerSecond);
}

void CameraFollow::SimlateUpdate(Engine::Transform& onTransform) {
    if (Engine::Transform* follow = _followTarget.Get()) {
        const glm::vec3 t = follow->Position();
        onTransform.SetPosition(glm::vec3(t.x, _lockedHeight, t.z) + _offset);
    }
    if (Engine::Transform* look = _lookTarget.Get())
        onTransform.LookAt(look->Position() + glm::vec3(0.0f, LookHeight, 0.0f));
    if (Engine::Transform* rotate = _rotateTarget.Get())
        onTransform.RotateAround(rotate->Position(), Engine::Math::Up, OrbitDegreesPerSecond);
}

} // namespace Zorvex::Project
