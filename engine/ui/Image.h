#pragma once

#include "engine/image/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

#include <memory>

namespace Engine {

// A sprite drawn in a rectangle, tinted by the colour; without a sprite, a plain coloured box.
// A filled image draws only part of itself (a bar or a wedge); the fill does not change where it
// takes taps. A sliced image keeps its sprite's border at the sprite's own size (shrunk where the
// rectangle is too small for it) and stretches only the middle, so rounded corners stay round.
// Offers the sprite's size to layouts.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins per method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial ones
    // start at a corner or edge: 0 bottom(-left), 1 left / top-left, 2 top / top-right, 3 right / bottom-right.
    enum FillOrigin { OriginLeftOrBottom = 0, OriginRightOrTop = 1 };

    Image() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Drawn instead of the sprite while set (controls swap sprites for their states this way).
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The override sprite when set, else the sprite.
    const std::shared_ptr<Sprite>& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // Clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    int GetFillOrigin() const { return _fillOrigin; }
    // Refused (logged) outside the origins the method has (0..1 for bars, 0..3 for wedges).
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    // Sizes the rectangle to the sprite's pixels (in canvas units), collapsing stretched anchors.
    void SetNativeSize();

    // The drawn part of the rectangle: shrunk to the sprite's aspect when preserving it.
    Rect DrawRect() const override;
    // For bar fills: the part of DrawRect() that is filled (the whole rect for other types).
    Rect FilledRect() const;

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;

    // The three columns and rows a sliced image is drawn in: edges across the rectangle (x, y) and
    // across the texture (u, v), left to right and bottom to top.
    struct SliceGrid {
        float x[4], y[4], u[4], v[4];
    };
    // False unless the image is sliced and its sprite has a border.
    bool Slices(SliceGrid& grid) const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace Engine
