#pragma once

#include "engine/core/Rect.h"
#include "engine/image/Texture2D.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Engine {

// A picture cut from a texture: a rectangle of its pixels (origin at the texture's bottom-left,
// as its rows are), a pivot normalised to that rectangle ((0, 0) bottom-left, (0.5, 0.5) centre),
// and how many pixels make one world unit. Sprites share their texture.
//
// The rectangle is checked when the sprite is made; a texture later made smaller does not
// re-check it, and UvRect() then reaches outside 0..1.
class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // None (and a warning) unless the texture exists, the rectangle has a positive size and lies
    // within the texture, the pivot is finite and pixels per unit is positive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          glm::vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
    // A sprite of the whole texture.
    static std::shared_ptr<Sprite> CreateWhole(std::shared_ptr<Texture2D> texture, glm::vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    const Rect& GetRect() const { return _rect; }
    glm::vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The edges kept unstretched when the sprite is drawn sliced, in pixels: x left, y bottom,
    // z right, w top. Refused (logged) when negative or when opposite edges overlap.
    glm::vec4 Border() const { return _border; }
    bool SetBorder(glm::vec4 border);

    // Size in world units: the rectangle's size over pixels per unit.
    glm::vec2 BoundsSize() const { return _rect.size() / _pixelsPerUnit; }
    // The rectangle in texture coordinates (0..1), for drawing.
    Rect UvRect() const;

private:
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot, float pixelsPerUnit);

    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    glm::vec2 _pivot;
    float _pixelsPerUnit;
    glm::vec4 _border{0.0f};
    std::string _name;
};

} // namespace Engine
