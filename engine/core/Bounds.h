#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>


namespace Engine {

// An axis-aligned box: its centre and its extents (half its size on each axis).
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    // From a centre and a full size, as boxes are usually given.
    Bounds(const glm::vec3& centre, const glm::vec3& size) : center(centre), extents(glm::abs(size) * 0.5f) {}

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    glm::vec3 Size() const { return extents * 2.0f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max) {
        const glm::vec3 lo = glm::min(min, max), hi = glm::max(min, max);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }

    // Faces count as inside.
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Touching boxes intersect.
    bool Intersects(const Bounds& other) const {
        const glm::vec3 d = glm::abs(other.center - center), reach = extents + other.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
    void Encapsulate(const glm::vec3& p) { SetMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    // Grows the size by `amount` on every axis.
    void Expand(float amount) { extents = glm::max(extents + glm::vec3(amount * 0.5f), glm::vec3(0.0f)); }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Engine
