#pragma once

#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Engine {

// A triangle mesh in the object's local space (three indices a triangle). Meshes are for static
// geometry and ray casts; a mesh does not overlap another mesh. An empty mesh hits nothing.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int32_t> indices);
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<int32_t>& Indices() const { return _indices; }

protected:
    std::unique_ptr<btCollisionShape> MakeShape() override;
    void FitShape(btCollisionShape& shape, const glm::vec3& scale) override;

private:
    void Rebuild();

    std::vector<glm::vec3> _vertices;
    std::vector<int32_t> _indices;
    std::unique_ptr<btTriangleIndexVertexArray> _arrays;
    std::unique_ptr<btBvhTriangleMeshShape> _mesh;
    bool _meshChanged = true;
};

} // namespace Engine
