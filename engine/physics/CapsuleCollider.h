#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along the object's local y axis: `height` is the full height, caps included (never less
// than the diameter).
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);

protected:
    std::unique_ptr<btCollisionShape> MakeShape() override;
    void FitShape(btCollisionShape& shape, const glm::vec3& scale) override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

} // namespace Engine
