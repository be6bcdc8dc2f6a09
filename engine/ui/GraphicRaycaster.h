#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

class Camera;
class Canvas;

// The hit-testing component of a canvas: without one (or with it disabled) the canvas's elements
// take no taps. It tests the graphics whose nearest canvas is its own; a nested canvas needs its
// own raycaster. Can be added and removed at run time.
class GraphicRaycaster : public Component {
public:
    GraphicRaycaster() = default;

    // Skip graphics turned to face away from the viewer.
    bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { _ignoreReversedGraphics = ignore; }

    Canvas* GetCanvas() const;
    // The camera that sees this canvas: null for screen-space overlays.
    Camera* EventCamera() const;

    // This canvas's elements under a screen point, top-most first, appended to `results`.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _ignoreReversedGraphics = true;
};

} // namespace Engine
