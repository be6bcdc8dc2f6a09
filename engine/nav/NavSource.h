#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

// Marks its object's geometry for the navigation bake: a box (centre and size in local space) or
// a triangle mesh (local vertices, three indices a triangle). Surfaces flat enough to walk on
// become the mesh; the rest blocks it. Read only when the scene's NavWorld bakes.
class NavSource : public Component {
public:
    enum class Shape : uint8_t { Box, Mesh };

    Shape GetShape() const { return _shape; }
    const glm::vec3& Center() const { return _center; }
    const glm::vec3& Size() const { return _size; }
    void SetBox(const glm::vec3& center, const glm::vec3& size);
    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    // Indices outside the vertices, or a count not a multiple of three, are refused (logged).
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices);

    // Appends this source's triangles in world space.
    void AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const;

private:
    Shape _shape = Shape::Box;
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    std::vector<glm::vec3> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
