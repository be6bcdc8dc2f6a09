/*
 * Turns a chain of cubic Bezier points into positions along it. Assign copies the points and adds
 * up the segment lengths in a running table; Evaluate uses the table to pick a segment and a local
 * parameter, and Segment computes the point. Points and table are filled and cleared together.
 */
#include "engine/tween/BezierPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

namespace {

// Chords per segment when measuring length: plenty for spreading time, cheap at creation.
constexpr int LengthSamples = 16;

} // namespace

bool BezierPath::Assign(std::span<const glm::vec3> points) {
    Clear();
    if (!IsValidPointCount(points.size())) return false;
    _points.assign(points.begin(), points.end());
    // Neighbours share an end point, so the integer division drops the one left over: 7 points
    // give 7 / 3 = 2 segments.
    const size_t segments = _points.size() / 3;
    _distance.resize(segments + 1);
    _distance[0] = 0.0f;
    for (size_t s = 0; s < segments; ++s) {
        float length = 0.0f;
        glm::vec3 previous = _points[s * 3];
        for (int i = 1; i <= LengthSamples; ++i) {
            const glm::vec3 next = Segment(s, static_cast<float>(i) / LengthSamples);
            length += glm::distance(previous, next);
            previous = next;
        }
        _distance[s + 1] = _distance[s] + length;
    }
    return true;
}

void BezierPath::Clear() {
    _points.clear();
    _distance.clear();
}

glm::vec3 BezierPath::Segment(size_t segment, float u) const {
    const glm::vec3* p = &_points[segment * 3];
    const float v = 1.0f - u;
    return v * v * v * p[0] + 3.0f * v * v * u * p[1] + 3.0f * v * u * u * p[2] + u * u * u * p[3];
}

glm::vec3 BezierPath::Evaluate(float t) const {
    if (_points.empty()) return glm::vec3(0.0f);
    if (t == 1.0f) return _points.back();
    const size_t segments = _points.size() / 3;
    const float total = _distance.back();
    size_t s = 0;
    float u = 0.0f;
    if (total > 0.0f) {
        const float d = t * total;
        // The segment whose span holds d; the end segments take whatever lies beyond the path.
        const auto it = std::upper_bound(_distance.begin() + 1, _distance.end() - 1, d);
        // The search skips the leading 0 and the total, so s is always a real segment. With
        // _distance {0, 2, 6}, t = 0.5 gives d = 3, s = 1 and u = (3 - 2) / 4 = 0.25; t = 1.5
        // gives u = 1.75.
        s = static_cast<size_t>(it - (_distance.begin() + 1));
        const float length = _distance[s + 1] - _distance[s];
        u = length > 0.0f ? (d - _distance[s]) / length : 0.0f;
    } else {
        // Every point the same: fall back to equal shares.
        const float scaled = t * static_cast<float>(segments);
        // Clamped before the cast, since a negative float has no size_t value; u keeps the excess.
        s = static_cast<size_t>(std::clamp(scaled, 0.0f, static_cast<float>(segments - 1)));
        u = scaled - static_cast<float>(s);
    }
    return Segment(s, u);
}

} // namespace Engine
