/*
 * Holds a shadow's tint and offset, refuses an offset that is not finite, and works out the
 * shadow's colour for a graphic's alpha.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Engine {

void Shadow::SetEffectColor(const Color& color) { _color = color; }

void Shadow::SetEffectDistance(glm::vec2 distance) {
    if (!std::isfinite(distance.x) || !std::isfinite(distance.y)) {
        Log::Error("Shadow on " + Name() + ": distance must be finite");
        return;
    }
    _distance = distance;
}

Color Shadow::ColorFor(float graphicAlpha) const {
    Color c = _color;
    // The default colour's alpha of 0.5 under a graphic at 0.5 gives 0.25.
    if (_useGraphicAlpha) c.a *= graphicAlpha;
    return c;
}

void Shadow::OnCreate() {
    if (!GetComponent<Graphic>()) Log::Warning("Shadow on " + Name() + " has no graphic to shadow");
}

} // namespace Engine
