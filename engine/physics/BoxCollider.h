#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box of a given full size, centred on Center().
class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape() override;
    void FitShape(btCollisionShape& shape, const glm::vec3& scale) override;

private:
    glm::vec3 _size{1.0f};
};

} // namespace Engine
