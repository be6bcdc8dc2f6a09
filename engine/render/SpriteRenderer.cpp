/*
 * Stores the new sprite and derives the local bounds from its size and pivot; a null sprite leaves
 * default bounds.
 */
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    if (!_sprite) {
        SetLocalBounds(Bounds());
        return;
    }
    const glm::vec2 size = _sprite->BoundsSize();
    const glm::vec2 centre = (glm::vec2(0.5f) - _sprite->Pivot()) * size;
    SetLocalBounds(Bounds(glm::vec3(centre, 0.0f), glm::vec3(size, 0.0f)));
}

} // namespace Engine
