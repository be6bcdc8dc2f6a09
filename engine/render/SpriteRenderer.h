#pragma once

#include "engine/core/Color.h"
#include "engine/image/Sprite.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

// A sprite in the world, tinted by a colour, in the x-y plane of its object around the sprite's
// pivot. Its local bounds are the sprite's rectangle in world units (flat on z).
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
};

} // namespace Engine
