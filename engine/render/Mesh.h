#pragma once

#include "engine/core/Bounds.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Triangles in an object's own space: positions, normals, texture coordinates and indices (three a
// triangle, counter-clockwise seen from outside). Shared between renderers like a material.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    const std::vector<glm::vec2>& Uv() const { return _uv; }
    const std::vector<uint32_t>& Triangles() const { return _triangles; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }

    // Replaces the geometry. Refused (logged, nothing changed) when normals or texture coordinates
    // are given for a different number of vertices, the index count is not a multiple of three or
    // an index points past the vertices. Missing normals and texture coordinates read as zero.
    bool Set(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals, std::vector<glm::vec2> uv,
             std::vector<uint32_t> triangles);
    // Appends `other` moved by `placement`, as a merged mesh is put together.
    void Append(const Mesh& other, const glm::mat4& placement);

    // The box around every vertex (kept up to date by Set and Append).
    const Bounds& GetBounds() const { return _bounds; }
    uint64_t Revision() const { return _revision; }

private:
    void RecalculateBounds();

    std::string _name;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uv;
    std::vector<uint32_t> _triangles;
    Bounds _bounds;
    uint64_t _revision = 0;
};

} // namespace Engine
