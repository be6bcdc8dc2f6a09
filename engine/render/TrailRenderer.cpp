/*
 * Drops aged points, adds the object's position when it has moved far enough, then sets the local
 * bounds from the world extremes of the trail.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

void TrailRenderer::OnLateUpdate() {
    if (IsHidden()) {
        _points.clear();
        return;
    }
    const double now = GetScene().GetTime().time();
    // Points are oldest first, so the first one still young enough ends the expired run: with a
    // time of 5 at 12 seconds, those born before 7 go.
    const auto expired = std::ranges::find_if(_points, [&](const Point& p) { return now - p.born <= time; });
    _points.erase(_points.begin(), expired);
    if (!emitting) return;
    const glm::vec3 here = GetTransform().Position();
    if (_points.empty() || glm::distance(_points.back().position, here) >= minVertexDistance)
        _points.push_back({here, now});
    if (_points.empty()) return;
    glm::vec3 lo = _points.front().position, hi = lo;
    for (const Point& p : _points) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    const glm::vec3 a = GetTransform().InverseTransformPoint(lo), b = GetTransform().InverseTransformPoint(hi);
    SetLocalBounds(Bounds::FromMinMax(glm::min(a, b), glm::max(a, b)));
}

} // namespace Engine
