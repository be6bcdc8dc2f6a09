#pragma once

#include <glm/vec3.hpp>

namespace Engine {

class Collider;

// One hit of a ray, line or sphere cast. The collider is valid until the scene changes.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

} // namespace Engine
