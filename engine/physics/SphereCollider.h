#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape() override;
    void FitShape(btCollisionShape& shape, const glm::vec3& scale) override;

private:
    float _radius = 0.5f;
};

} // namespace Engine
