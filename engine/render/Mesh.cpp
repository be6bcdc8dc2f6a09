/*
 * Keeps triangle geometry as parallel arrays in which one index names a position, a normal and a
 * texture coordinate. Set and Append both keep the three arrays equally long, then recompute the
 * box and bump the revision.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Engine {

bool Mesh::Set(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals, std::vector<glm::vec2> uv,
               std::vector<uint32_t> triangles) {
    const size_t count = vertices.size();
    const char* problem = nullptr;
    if (!normals.empty() && normals.size() != count) problem = "normal count differs from vertex count";
    else if (!uv.empty() && uv.size() != count) problem = "texture coordinate count differs from vertex count";
    else if (triangles.size() % 3 != 0) problem = "index count is not a multiple of three";
    else
        for (uint32_t index : triangles)
            if (index >= count) {
                problem = "an index points past the vertices";
                break;
            }
    // All checks end before the first move below, so a refusal leaves the old geometry whole.
    if (problem) {
        Log::Warning(fmt::format("Mesh '{}': refused ({})", _name, problem));
        return false;
    }
    // Padding to the vertex count lets Append read normals and coordinates by vertex index without
    // a test.
    normals.resize(count, glm::vec3(0.0f));
    uv.resize(count, glm::vec2(0.0f));
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _uv = std::move(uv);
    _triangles = std::move(triangles);
    RecalculateBounds();
    ++_revision;
    return true;
}

void Mesh::Append(const Mesh& other, const glm::mat4& placement) {
    // Taken before the loop adds vertices: with 4 vertices present, index 2 of `other` becomes 6.
    const auto base = static_cast<uint32_t>(_vertices.size());
    // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of (2, 1,
    // 1) turns (1, 1, 0) into (0.5, 1, 0) before normalising. It needs a placement that can be
    // inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (size_t i = 0; i < other._vertices.size(); ++i) {
        _vertices.push_back(glm::vec3(placement * glm::vec4(other._vertices[i], 1.0f)));
        const glm::vec3 n = normalMatrix * other._normals[i];
        const float length = glm::length(n);
        // Normals padded with zero stay zero here instead of being divided by 0.
        _normals.push_back(length > 0 ? n / length : n);
        _uv.push_back(other._uv[i]);
    }
    for (uint32_t index : other._triangles) _triangles.push_back(base + index);
    RecalculateBounds();
    ++_revision;
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    glm::vec3 lo = _vertices.front(), hi = lo;
    for (const glm::vec3& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    _bounds = Bounds::FromMinMax(lo, hi);
}

} // namespace Engine
