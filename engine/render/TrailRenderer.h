#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

// A ribbon left behind a moving object: each late step, while emitting, the object's position is
// added when it has moved at least the minimum vertex distance, and points older than `time`
// seconds fall away. A negative time hides the trail and keeps no points.
class TrailRenderer : public Renderer {
public:
    struct Point {
        glm::vec3 position;
        double born;  // scene time
    };

    bool emitting = true;
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);

    bool IsHidden() const { return time < 0; }
    // Drops every point; the trail starts again from where the object is.
    void Clear() { _points.clear(); }
    // Room for `points` points kept from now on, so a trail that never holds more allocates
    // nothing while it plays (a pooled ball's ribbons).
    void Reserve(int points) { _points.reserve(static_cast<size_t>(points)); }
    const std::vector<Point>& Points() const { return _points; }
    int PositionCount() const { return static_cast<int>(_points.size()); }

    void OnLateUpdate() override;

private:
    std::vector<Point> _points;  // oldest first
};

} // namespace Engine
