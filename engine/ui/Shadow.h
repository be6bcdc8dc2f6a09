#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

// Draws a copy of the graphic on its object behind it, offset and tinted: a drop shadow.
class Shadow : public Component {
public:
    Shadow() = default;

    const Color& EffectColor() const { return _color; }
    void SetEffectColor(const Color& color);
    // Offset in canvas units (x right, y up).
    glm::vec2 EffectDistance() const { return _distance; }
    void SetEffectDistance(glm::vec2 distance);
    // Multiply the shadow's alpha by the graphic's.
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { _useGraphicAlpha = use; }

    // The shadow's colour for a graphic of the given alpha.
    Color ColorFor(float graphicAlpha) const;

    void OnCreate() override;

private:
    Color _color{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 _distance{1.0f, -1.0f};
    bool _useGraphicAlpha = true;
};

} // namespace Engine
