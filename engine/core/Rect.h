/*
 * Holds a plain float rectangle whose far edges and centre are computed on demand, so changing a
 * field needs no other update.
 */
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An axis-aligned rectangle: origin (x, y) at its minimum corner, then width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr glm::vec2 min() const { return {x, y}; }
    constexpr glm::vec2 max() const { return {x + width, y + height}; }
    constexpr glm::vec2 size() const { return {width, height}; }
    constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The far edges are excluded, so rectangles side by side do not both claim a shared edge: with
    // x 0 and width 10, 0 is inside and 10 is not.
    constexpr bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
