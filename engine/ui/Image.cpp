/*
 * Works out where and how large a sprite is drawn, and what size it asks of layouts. Sprite sizes
 * start from ActiveSprite and are turned from pixels into canvas units by PixelsPerUnit. DrawRect
 * gives the rectangle after any aspect correction, and both FilledRect and Slices build on it.
 * Changing a sprite dirties the layout as well as the visuals, because the preferred size depends
 * on it, while type, fill and aspect changes dirty only the visuals.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    SetVisualDirty();
    SetLayoutDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (_overrideSprite == sprite) return;
    _overrideSprite = std::move(sprite);
    SetVisualDirty();
    SetLayoutDirty();
}

void Image::SetType(Type type) {
    if (_type == type) return;
    _type = type;
    SetVisualDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (_fillMethod == method) return;
    _fillMethod = method;
    const int maxOrigin = (method == FillMethod::Horizontal || method == FillMethod::Vertical) ? 1 : 3;
    // An origin left from a radial method may not exist for a bar, so 3 becomes 1 when switching
    // to Horizontal.
    _fillOrigin = std::min(_fillOrigin, maxOrigin);
    SetVisualDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping first means that 1.5 on an already full image counts as no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVisualDirty();
}

void Image::SetFillOrigin(int origin) {
    const int maxOrigin = (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) ? 1 : 3;
    // The valid range depends on the current method, so set the method before the origin: 3 is
    // refused while the fill is Horizontal.
    if (origin < 0 || origin > maxOrigin) {
        Log::Error("Image " + Name() + ": fill origin " + std::to_string(origin) + " does not exist for this fill method");
        return;
    }
    _fillOrigin = origin;
    SetVisualDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVisualDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVisualDirty();
}

float Image::PixelsPerUnit() const {
    const Sprite* sprite = ActiveSprite().get();
    const float spritePixels = sprite ? sprite->PixelsPerUnit() : Sprite::DEFAULT_PIXELS_PER_UNIT;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : Sprite::DEFAULT_PIXELS_PER_UNIT;
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels cover
    // 32 canvas units.
    return spritePixels / reference;
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Sprite* sprite = ActiveSprite().get();
    if (!sprite) {
        Log::Warning("Image " + Name() + ": SetNativeSize without a sprite does nothing");
        return;
    }
    const glm::vec2 size = sprite->GetRect().size() / PixelsPerUnit();
    // The anchors must meet first; between stretched anchors the size delta would add to their
    // span instead of being the size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
}

Rect Image::DrawRect() const {
    Rect r = Graphic::DrawRect();
    const bool keepsAspect = _preserveAspect && (_type == Type::Simple || _type == Type::Filled);
    const Sprite* sprite = ActiveSprite().get();
    if (!keepsAspect || !sprite || r.width <= 0.0f || r.height <= 0.0f) return r;
    const glm::vec2 size = sprite->GetRect().size();
    if (size.x <= 0.0f || size.y <= 0.0f) return r;
    const RectTransform* rect = GetRectTransform();
    const glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
    const float spriteRatio = size.x / size.y;
    const float rectRatio = r.width / r.height;
    // Shrink the longer side, keeping the pivot where it was.
    if (spriteRatio > rectRatio) {
        const float oldHeight = r.height;
        r.height = r.width / spriteRatio;
        // The freed height is split by the pivot: 0 keeps the bottom edge in place, 1 the top
        // edge.
        r.y += (oldHeight - r.height) * pivot.y;
    } else {
        const float oldWidth = r.width;
        // A square sprite in a 200 by 100 rectangle gets width 100, and a pivot of 0.5 moves x by
        // 50.
        r.width = r.height * spriteRatio;
        r.x += (oldWidth - r.width) * pivot.x;
    }
    return r;
}

Rect Image::FilledRect() const {
    Rect r = DrawRect();
    if (_type != Type::Filled) return r;
    if (_fillMethod == FillMethod::Horizontal) {
        const float width = r.width * _fillAmount;
        // A quarter fill from the right of a rectangle 200 wide is 50 wide and starts 150 further
        // along.
        if (_fillOrigin == OriginRightOrTop) r.x += r.width - width;
        r.width = width;
    } else if (_fillMethod == FillMethod::Vertical) {
        const float height = r.height * _fillAmount;
        if (_fillOrigin == OriginRightOrTop) r.y += r.height - height;
        r.height = height;
    }
    // Radial fills arrive here with the rectangle uncut.
    return r;
}

bool Image::Slices(SliceGrid& grid) const {
    const Sprite* sprite = ActiveSprite().get();
    if (_type != Type::Sliced || !sprite) return false;
    const glm::vec4 border = sprite->Border();
    if (border == glm::vec4(0.0f)) return false;
    const Rect r = DrawRect();
    const float perUnit = PixelsPerUnit();
    // The border in canvas units, both sides of an axis shrunk alike when they do not fit.
    float left = border.x / perUnit, right = border.z / perUnit, bottom = border.y / perUnit, top = border.w / perUnit;
    // With width 30 and borders 20 and 40 the factor is 0.5, giving 10 and 20 and a middle column
    // of no width.
    if (left + right > r.width && left + right > 0.0f) {
        const float shrink = r.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float shrink = r.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    grid.x[0] = r.xMin(), grid.x[1] = r.xMin() + left, grid.x[2] = r.xMax() - right, grid.x[3] = r.xMax();
    grid.y[0] = r.yMin(), grid.y[1] = r.yMin() + bottom, grid.y[2] = r.yMax() - top, grid.y[3] = r.yMax();
    const Rect uv = sprite->UvRect();
    const glm::vec2 size = sprite->GetRect().size();
    // Texture edges use the full border in pixels, not the shrunk one, so a squeezed corner still
    // shows its whole image: 8 of 32 pixels is a quarter of the UV width.
    grid.u[0] = uv.xMin(), grid.u[1] = uv.xMin() + uv.width * border.x / size.x;
    grid.u[2] = uv.xMax() - uv.width * border.z / size.x, grid.u[3] = uv.xMax();
    grid.v[0] = uv.yMin(), grid.v[1] = uv.yMin() + uv.height * border.y / size.y;
    grid.v[2] = uv.yMax() - uv.height * border.w / size.y, grid.v[3] = uv.yMax();
    return true;
}

float Image::PreferredWidth() const {
    const Sprite* sprite = ActiveSprite().get();
    return sprite ? sprite->GetRect().width / PixelsPerUnit() : 0.0f;
}

float Image::PreferredHeight() const {
    const Sprite* sprite = ActiveSprite().get();
    return sprite ? sprite->GetRect().height / PixelsPerUnit() : 0.0f;
}

} // namespace Engine
