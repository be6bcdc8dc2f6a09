#pragma once

#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

class Scene;
class SceneObject;

// Where a player would tap a UI element, and whether a tap there would reach it: the element is
// active, its selectable (if any) takes input, and the top hit at its centre is the element or a
// child of it.
class TapProbe {
public:
    TapProbe() = delete;

    // The centre of the element's rectangle in screen pixels, through its canvas's camera for a
    // camera or world canvas ((0, 0) for an object without a rectangle).
    static glm::vec2 Centre(const SceneObject& element);
    static bool Reaches(Scene& scene, const SceneObject& element);
    // The same, raycasting into `hits` (cleared first), so that a caller asking every frame
    // allocates nothing once the buffer has grown.
    static bool Reaches(Scene& scene, const SceneObject& element, std::vector<RaycastResult>& hits);
};

} // namespace Engine
