/*
 * Gives a mask's rectangle as a world-space box and tests screen points against it; without a
 * RectTransform the test is false.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>

namespace Engine {

Rect RectMask2D::WorldClipRect() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return {};
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    glm::vec2 lo(corners[0]), hi(corners[0]);
    // Rotation can make any corner the extreme one, so all are compared: a 100 x 100 square turned
    // 45 degrees needs a box about 141 wide.
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectMask2D::ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera);
}

} // namespace Engine
