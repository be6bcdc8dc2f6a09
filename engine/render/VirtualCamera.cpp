/*
 * Lists the camera in the scene's registry while it is enabled, and works out its pose from the
 * follow and look-at targets.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/VirtualCameraRegistry.h"

#include <glm/geometric.hpp>

namespace Engine {

void VirtualCamera::SetPriority(int priority) { _priority = priority; }

void VirtualCamera::Aim(glm::vec3& position, glm::quat& rotation) {
    Transform& transform = GetTransform();
    position = transform.Position();
    rotation = transform.Rotation();
    if (const Transform* follow = _follow.Get()) position = follow->Position() + _followOffset;
    if (const Transform* target = _lookAt.Get()) {
        const glm::vec3 toward = target->Position() - position;
        // A target at the camera's own position gives no direction, so the current rotation is
        // kept. The limit is on the squared distance.
        if (glm::dot(toward, toward) > 1e-12f) rotation = Math::LookRotation(toward);
    }
    transform.SetPositionAndRotation(position, rotation);
}

void VirtualCamera::OnEnable() {
    _liveSince = GetScene().Service<VirtualCameraRegistry>().Add(*this);
    _registered = true;
}

void VirtualCamera::OnDisable() {
    // OnDestroy calls this too; the flag makes a second call do nothing.
    if (!_registered) return;
    if (auto* registry = GetScene().FindService<VirtualCameraRegistry>()) registry->Remove(*this);
    _registered = false;
}

void VirtualCamera::OnDestroy() { OnDisable(); }

} // namespace Engine
