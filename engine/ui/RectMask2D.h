#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

#include <glm/vec2.hpp>

namespace Engine {

class Camera;

// Clips everything below it to its rectangle: outside it nothing draws and nothing takes taps
// (the viewport of a scroll view).
class RectMask2D : public Component {
public:
    RectMask2D() = default;

    // The clipping rectangle in the root canvas's world space (an axis-aligned box around the
    // rectangle's world corners).
    Rect WorldClipRect() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint, const Camera* camera) const;
};

} // namespace Engine
