#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace TestSupport {

// Where a text's letters stand, in world units (screen pixels on an overlay canvas): its laid-out
// lines at their widths, placed in its rectangle by its alignment, as the renderer places them.
// Empty for a text without letters.
inline Engine::Rect InkRect(const Engine::Text& text) {
    if (text.PlainText().empty()) return {};
    const Engine::Rect r = text.DrawRect();
    std::vector<Engine::Text::Line> lines;
    text.ComputeLines(r.width, lines);
    if (lines.empty()) return {};
    float widest = 0.0f;
    for (const Engine::Text::Line& line : lines) widest = std::max(widest, line.width);
    const float total = text.LineHeight() * static_cast<float>(lines.size());
    const float top = r.yMax() - (r.height - total) * Engine::VerticalFractionFromTop(text.Alignment());
    const float left = r.xMin() + (r.width - widest) * Engine::HorizontalFraction(text.Alignment());
    const glm::mat4 toWorld = text.GetTransform().LocalToWorldMatrix();
    const glm::vec4 a = toWorld * glm::vec4(left, top - total, 0.0f, 1.0f);
    const glm::vec4 b = toWorld * glm::vec4(left + widest, top, 0.0f, 1.0f);
    return Engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Whether two ink rectangles share more than a sliver.
inline bool InkOverlaps(const Engine::Rect& a, const Engine::Rect& b, float sliver = 1.0f) {
    return a.width > 0 && b.width > 0 && a.xMin() < b.xMax() - sliver && b.xMin() < a.xMax() - sliver &&
           a.yMin() < b.yMax() - sliver && b.yMin() < a.yMax() - sliver;
}

} // namespace TestSupport
