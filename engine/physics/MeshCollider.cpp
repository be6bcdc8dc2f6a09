#include "engine/physics/MeshCollider.h"

#include <bullet/btBulletCollisionCommon.h>

namespace Engine {

MeshCollider::MeshCollider() = default;
// The shape in the world points into the mesh: leave before the mesh goes.
MeshCollider::~MeshCollider() { LeaveWorld(false); }

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _indices.resize(_indices.size() / 3 * 3);
    for (int32_t& i : _indices)
        if (i < 0 || static_cast<size_t>(i) >= _vertices.size()) i = 0;
    _meshChanged = true;
    ShapeReplaced();
}

void MeshCollider::Rebuild() {
    _mesh.reset();
    _arrays.reset();
    if (_indices.empty() || _vertices.empty()) return;
    _arrays = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(_indices.size() / 3), _indices.data(), static_cast<int>(3 * sizeof(int32_t)),
        static_cast<int>(_vertices.size()), &_vertices[0].x, static_cast<int>(sizeof(glm::vec3)));
    _mesh = std::make_unique<btBvhTriangleMeshShape>(_arrays.get(), true);
}

// The tree is built once a mesh; the object's scale goes on a scaled view of it.
std::unique_ptr<btCollisionShape> MeshCollider::MakeShape() {
    if (_meshChanged) {
        Rebuild();
        _meshChanged = false;
    }
    if (!_mesh) return std::make_unique<btEmptyShape>();
    return std::make_unique<btScaledBvhTriangleMeshShape>(_mesh.get(), btVector3(1.0f, 1.0f, 1.0f));
}

void MeshCollider::FitShape(btCollisionShape& shape, const glm::vec3& scale) {
    shape.setLocalScaling(btVector3(scale.x, scale.y, scale.z));
}

} // namespace Engine
