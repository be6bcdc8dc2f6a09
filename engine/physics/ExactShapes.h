#pragma once

#include <glm/vec3.hpp>

#include <optional>

// Closed-form tests for the shapes most queries and trigger pairs meet (spheres, capsules, boxes,
// triangles): far cheaper than the general convex algorithms, and exact, without collision margins.
namespace Engine::ExactShapes {

// A sphere is a capsule whose segment is a point.
struct Capsule {
    glm::vec3 a, b;
    float radius;
};

struct Box {
    glm::vec3 center;
    glm::vec3 axes[3];  // unit axes of the box's frame
    glm::vec3 halfExtents;
};

struct RayHit {
    float t;  // along the segment from `from` to `to`, in [0, 1]
    glm::vec3 normal;
};

// Closest points of segments p0-p1 and q0-q1: writes the parameters on each, answers the squared distance.
float SegmentSegment(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1, float& s,
                     float& t);
// The point of triangle abc nearest p.
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
// Squared distance between segment p0-p1 and triangle abc (0 where they cross).
float SegmentTriangle(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& a, const glm::vec3& b,
                      const glm::vec3& c);

// Overlap, touching included.
bool Overlap(const Capsule& x, const Capsule& y);
bool Overlap(const Capsule& x, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

// The first entry of the segment from-to into the shape. A segment starting inside does not hit.
std::optional<RayHit> Raycast(const glm::vec3& from, const glm::vec3& to, const Capsule& capsule);
std::optional<RayHit> Raycast(const glm::vec3& from, const glm::vec3& to, const Box& box);

} // namespace Engine::ExactShapes
