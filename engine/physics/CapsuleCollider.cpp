#include "engine/physics/CapsuleCollider.h"

#include <bullet/btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    radius = std::abs(radius);
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height = std::abs(height);
    if (height == _height) return;
    _height = height;
    ShapeChanged();
}

// Radius 1 and a straight part of 2 (half-height 1), scaled to the sizes: resizing never makes a new
// shape. The radius takes the larger of the x and z scales, the straight part the y scale.
std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape() { return std::make_unique<btCapsuleShape>(1.0f, 2.0f); }

void CapsuleCollider::FitShape(btCollisionShape& shape, const glm::vec3& scale) {
    const float radius = std::max(_radius * std::max(scale.x, scale.z), 1e-6f);
    const float halfStraight = std::max(_height * scale.y * 0.5f - radius, 1e-6f);
    shape.setLocalScaling(btVector3(radius, halfStraight, radius));
}

} // namespace Engine
