/*
 * Sizes a Bullet sphere from the radius and the object's scale; a changed radius is reported
 * through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <bullet/btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    radius = std::abs(radius);
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape() { return std::make_unique<btSphereShape>(1.0f); }

void SphereCollider::FitShape(btCollisionShape& shape, const glm::vec3& scale) {
    const float largest = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; the floor keeps the radius above zero.
    static_cast<btSphereShape&>(shape).setUnscaledRadius(std::max(_radius * largest, 1e-6f));
}

} // namespace Engine
