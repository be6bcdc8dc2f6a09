/*
 * Keeps a drawn element's colour and tint, and tells the rest of the UI when something about it
 * changes. Visual changes only raise a revision number, while layout and hierarchy changes are
 * reported to the scene's UISystem. Turning the element on or off does both a visual and a layout
 * change.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

Graphic::~Graphic() = default;

UISystem& Graphic::System() const { return GetScene().Service<UISystem>(); }

void Graphic::SetColor(const Color& color) {
    // An equal colour leaves the revision alone, so setting the same value repeatedly asks for no
    // redraw.
    if (_color == color) return;
    _color = color;
    SetVisualDirty();
}

void Graphic::SetAlpha(float alpha) {
    Color c = _color;
    c.a = alpha;
    SetColor(c);
}

void Graphic::SetTint(const Color& tint) {
    if (_tint == tint) return;
    _tint = tint;
    SetVisualDirty();
}

Color Graphic::DrawColor() const {
    // Alpha multiplies too: a colour alpha of 0.5 under a tint alpha of 0.5 draws at 0.25.
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

Canvas* Graphic::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(true); }

bool Graphic::IsRaycastLocationValid(glm::vec2, const Camera*) const { return true; }

Rect Graphic::DrawRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect{};
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rect = GetRectTransform()) System().MarkLayoutForRebuild(*rect);
}

void Graphic::OnCreate() {
    if (!GetRectTransform())
        Log::Warning("UI graphic on " + Name() + " needs a RectTransform; it draws nothing and takes no taps");
    System().MarkHierarchyChanged();
}

void Graphic::OnEnable() {
    SetVisualDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetVisualDirty();
    SetLayoutDirty();
}

void Graphic::OnDestroy() { System().MarkHierarchyChanged(); }

} // namespace Engine
