/*
 * Makes sprites, each a checked rectangle of a shared texture. Create tests its arguments before
 * construction and answers null with a logged warning when they do not fit; CreateWhole works out
 * the full rectangle and goes through Create too. The other methods lean on those checks: the
 * constructor uses the texture without a null test, and borders are measured against a rectangle
 * known to have an area.
 */
#include "engine/image/Sprite.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {

namespace {

// Needed beside the range tests because comparisons with NaN are false, so a NaN coordinate would
// slip through them.
bool IsFinite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Empty when the sprite may be made, otherwise why not.
std::string Problem(const Texture2D* texture, const Rect& rect, glm::vec2 pivot, float pixelsPerUnit) {
    if (texture == nullptr) return "no texture";
    if (!IsFinite(rect) || rect.width <= 0 || rect.height <= 0) return "the rectangle has no area";
    if (rect.x < 0 || rect.y < 0 || rect.xMax() > static_cast<float>(texture->Width()) ||
        rect.yMax() > static_cast<float>(texture->Height()))
        return fmt::format("the rectangle does not lie within the {}x{} texture", texture->Width(),
                           texture->Height());
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) return "the pivot is not a number";
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0)
        return fmt::format("pixels per unit {} is not positive", pixelsPerUnit);
    return {};
}

} // namespace

// The name comes from `_texture` because the argument is already moved from and null. Members
// initialise in declaration order, so `_texture` must be declared before `_name`.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit),
      _name(_texture->Name()) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
    const std::string problem = Problem(texture.get(), rect, pivot, pixelsPerUnit);
    if (!problem.empty()) {
        Log::Warning(fmt::format("Sprite::Create refused rectangle ({}, {}, {}, {}) of '{}': {}", rect.x, rect.y,
                                 rect.width, rect.height, texture ? texture->Name() : std::string(), problem));
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::CreateWhole(std::shared_ptr<Texture2D> texture, glm::vec2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Log::Warning("Sprite::CreateWhole refused: no texture");
        return nullptr;
    }
    // The size is read before `texture` is moved on.
    const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

bool Sprite::SetBorder(glm::vec4 border) {
    const bool finite = std::isfinite(border.x) && std::isfinite(border.y) && std::isfinite(border.z) && std::isfinite(border.w);
    // Opposite borders may meet but not overlap: on a rectangle 10 wide, x = 6 with z = 4 fits,
    // while z = 5 is refused.
    if (!finite || border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > _rect.width ||
        border.y + border.w > _rect.height) {
        Log::Warning(fmt::format("Sprite '{}': border ({}, {}, {}, {}) does not fit its {}x{} rectangle; kept the old one",
                                 _name, border.x, border.y, border.z, border.w, _rect.width, _rect.height));
        return false;
    }
    _border = border;
    return true;
}

Rect Sprite::UvRect() const {
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    // A texture without area gives a default rectangle instead of a division by zero. Otherwise x
    // = 32 and width 64 in a 128 wide texture become 0.25 and 0.5.
    if (w <= 0 || h <= 0) return {};
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

} // namespace Engine
