#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera;
class RectTransform;

// Conversions between screen points (pixels, origin bottom-left) and UI rectangles. `camera` is
// the camera that sees the rectangle's canvas, or null for a screen-space overlay canvas, whose
// world space is screen pixels.
class RectTransformUtility {
public:
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
    // A ray through a screen point: from the camera, or straight into the screen without one.
    static void ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint, glm::vec3& origin,
                                 glm::vec3& direction);
    // Where the pointer's ray meets the rectangle's plane; false when it runs along the plane or
    // (with a camera) the plane lies behind it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec3& world);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
};

} // namespace Engine
