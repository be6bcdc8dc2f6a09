/*
 * Holds a box or a triangle mesh in local space and turns it into world-space triangles for the
 * bake. Setting one shape replaces the other, and AppendWorldTriangles adds to buffers shared by
 * several sources.
 */
#include "engine/nav/NavSource.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <array>

namespace Engine {

void NavSource::SetBox(const glm::vec3& center, const glm::vec3& size) {
    _shape = Shape::Box;
    _center = center;
    _size = glm::max(size, glm::vec3(0.0f));
    _vertices.clear();
    _indices.clear();
}

// Checks the whole input before storing anything, so a refused mesh leaves the previous shape
// intact.
void NavSource::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
    if (indices.size() % 3 != 0) {
        Log::Error(fmt::format("NavSource::SetMesh: {} indices is not a whole number of triangles", indices.size()));
        return;
    }
    for (const int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Error(fmt::format("NavSource::SetMesh: index {} is outside the {} vertices", i, vertices.size()));
            return;
        }
    }
    _shape = Shape::Mesh;
    _vertices = std::move(vertices);
    _indices = std::move(indices);
}

void NavSource::AppendWorldTriangles(std::vector<float>& vertices, std::vector<int>& indices) const {
    const Transform& t = GetTransform();
    // Taken before this source adds its vertices, to shift its indices past those already there:
    // with 12 floats in the buffer base is 4, and local index 2 becomes 6.
    const int base = static_cast<int>(vertices.size() / 3);
    const auto add = [&](const glm::vec3& local) {
        const glm::vec3 w = t.TransformPoint(local);
        vertices.insert(vertices.end(), {w.x, w.y, w.z});
    };
    if (_shape == Shape::Mesh) {
        for (const auto& v : _vertices) add(v);
        for (const int i : _indices) indices.push_back(base + i);
        return;
    }
    // Corners: bit 0 = +x, bit 1 = +y, bit 2 = +z. Triangles wind counter-clockwise seen from
    // outside, which Recast reads as the face's up side.
    const glm::vec3 h = _size * 0.5f;
    // Corner 5 is binary 101, so it lies at +x, -y, +z. The face table below relies on this
    // numbering.
    for (int c = 0; c < 8; ++c)
        add(_center + glm::vec3((c & 1) ? h.x : -h.x, (c & 2) ? h.y : -h.y, (c & 4) ? h.z : -h.z));
    static constexpr std::array<int, 36> faces = {
        2, 6, 7, 2, 7, 3,  // top
        0, 1, 5, 0, 5, 4,  // bottom
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    for (const int i : faces) indices.push_back(base + i);
}

} // namespace Engine
