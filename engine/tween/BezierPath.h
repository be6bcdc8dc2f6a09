#pragma once

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Engine {

// A chain of cubic Bezier segments given as p0, c0, c1, p1, c2, c3, p2...: each segment has two
// control points and shares its end point with the next. Progress is spread over the segments by
// their length, so the speed does not jump where two segments of different length meet.
class BezierPath {
public:
    // A valid path has 1 + 3n points, n >= 1.
    static bool IsValidPointCount(size_t count) { return count >= 4 && (count - 1) % 3 == 0; }

    // Replaces the path, reusing the buffers; false (and empty) when the point count is wrong.
    bool Assign(std::span<const glm::vec3> points);
    void Clear();

    // The point at progress `t` (0 = first point, 1 = last); beyond 0..1 the end segments extend,
    // so overshooting eases overshoot along the curve.
    glm::vec3 Evaluate(float t) const;

    int SegmentCount() const { return static_cast<int>(_points.size() / 3); }
    bool Empty() const { return _points.empty(); }

private:
    glm::vec3 Segment(size_t segment, float u) const;

    std::vector<glm::vec3> _points;
    std::vector<float> _distance;  // path length at the start of each segment, then the total
};

} // namespace Engine
