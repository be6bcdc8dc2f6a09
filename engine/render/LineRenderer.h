#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Engine {

// A polyline through points, in world space unless told otherwise, with a width and colour at
// each end (alpha included). Points are rewritten in place, so a line redrawn every frame keeps
// its buffer; the bounds follow the points. It goes with its object when that is destroyed.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_points.size()); }
    // New points are placed at the origin; fewer drops the last ones.
    void SetPositionCount(int count);
    glm::vec3 GetPosition(int index) const;
    // An index outside the points is ignored (logged).
    void SetPosition(int index, const glm::vec3& point);
    void SetPositions(std::span<const glm::vec3> points);
    void AddPosition(const glm::vec3& point);
    const std::vector<glm::vec3>& Positions() const { return _points; }

    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool world);
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const Color& color) { startColor = endColor = color; }

private:
    void RefreshBounds();

    std::vector<glm::vec3> _points;
    bool _worldSpace = true;
};

} // namespace Engine
