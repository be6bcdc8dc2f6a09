#include "engine/physics/BoxCollider.h"

#include <bullet/btBulletCollisionCommon.h>
#include <glm/common.hpp>

namespace Engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    const glm::vec3 s = glm::abs(size);
    if (s == _size) return;
    _size = s;
    ShapeChanged();
}

// A unit cube scaled to the size: resizing never makes a new shape.
std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() {
    return std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
}

void BoxCollider::FitShape(btCollisionShape& shape, const glm::vec3& scale) {
    const glm::vec3 s = glm::max(_size * scale, glm::vec3(1e-6f));
    shape.setLocalScaling(btVector3(s.x, s.y, s.z));
}

} // namespace Engine
