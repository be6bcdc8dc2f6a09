/*
 * Edits the line's point list and, after each change to the points or their space, recomputes the
 * box handed to the Renderer base. RefreshBounds walks the whole list each time, so filling a line
 * through SetPositions costs one walk while AddPosition costs one per point.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    _points.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0.0f));
    RefreshBounds();
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, an index out of range is not logged and reads as the origin.
    return index >= 0 && index < PositionCount() ? _points[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning(fmt::format("LineRenderer on '{}': point {} of {} does not exist", GetSceneObject().Name(), index,
                                 PositionCount()));
        return;
    }
    _points[static_cast<size_t>(index)] = point;
    RefreshBounds();
}

void LineRenderer::SetPositions(std::span<const glm::vec3> points) {
    _points.assign(points.begin(), points.end());
    RefreshBounds();
}

void LineRenderer::AddPosition(const glm::vec3& point) {
    _points.push_back(point);
    RefreshBounds();
}

void LineRenderer::SetUseWorldSpace(bool world) {
    _worldSpace = world;
    RefreshBounds();
}

// Renderer bounds are in the object's space; world-space points are taken back into it.
void LineRenderer::RefreshBounds() {
    if (_points.empty()) {
        SetLocalBounds(Bounds());
        return;
    }
    const auto local = [&](const glm::vec3& p) { return _worldSpace ? GetTransform().InverseTransformPoint(p) : p; };
    // The box starts from a real point; starting from zero would pull the origin into the box of a
    // line far away from it.
    glm::vec3 lo = local(_points.front()), hi = lo;
    for (const glm::vec3& p : _points) {
        const glm::vec3 q = local(p);
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    SetLocalBounds(Bounds::FromMinMax(lo, hi));
}

} // namespace Engine
