/*
 * Keeps raw camera pointers sorted by Order, so Main returns the lowest-ordered camera that is
 * active, enabled and tagged.
 */
#include "engine/render/CameraRegistry.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine {

void CameraRegistry::Add(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) != _cameras.end()) return;
    // Inserting by order rather than at the end keeps the list sorted when an older camera is
    // enabled again.
    const auto at = std::upper_bound(_cameras.begin(), _cameras.end(), camera.Order(),
                                     [](uint64_t order, const Camera* c) { return order < c->Order(); });
    _cameras.insert(at, &camera);
}

void CameraRegistry::Remove(Camera& camera) { std::erase(_cameras, &camera); }

Camera* CameraRegistry::Main() const {
    for (Camera* c : _cameras)
        if (c->IsActiveAndEnabled() && c->CompareTag(Camera::MAIN_CAMERA_TAG)) return c;
    return nullptr;
}

} // namespace Engine
