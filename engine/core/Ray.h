#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// A half-line: an origin and a unit direction (normalised on construction; a zero direction
// stays zero).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from), direction(Normalised(towards)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalised(const glm::vec3& v) {
        const float length = glm::length(v);
        return length > 0.0f ? v / length : glm::vec3(0.0f);
    }
};

} // namespace Engine
