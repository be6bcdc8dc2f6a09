#pragma once

#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace Engine {

// Meshes made in code, for placeholder models: each centred on its object's origin, y up.
class MeshPrimitives {
public:
    MeshPrimitives() = delete;

    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // `segments` around the equator (at least 3), half as many from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
    // Along y: `height` from the bottom of the lower cap to the top of the upper one (at least 2 * radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Flat on y = 0, facing up.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 placement{1.0f};
    };
    // One mesh of every part placed where its matrix puts it; parts without a mesh are skipped.
    static std::shared_ptr<Mesh> Merge(const std::vector<Part>& parts, std::string name = "Merged");
};

} // namespace Engine
