/*
 * Registers the box with the scene's NavWorld while enabled; the setters just mark it dirty, and
 * the world carves it again at its next obstacle update.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavWorld.h"

namespace Engine {

void NavObstacle::SetCenter(const glm::vec3& center) {
    _center = center;
    _dirty = true;
}

void NavObstacle::SetSize(const glm::vec3& size) {
    _size = glm::max(size, glm::vec3(0.0f));
    _dirty = true;
}

void NavObstacle::OnEnable() { GetScene().Service<NavWorld>().Add(*this); }

void NavObstacle::OnDisable() {
    if (auto* world = GetScene().FindService<NavWorld>()) world->Remove(*this);
}

void NavObstacle::OnDestroy() { OnDisable(); }

} // namespace Engine
