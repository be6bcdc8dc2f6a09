#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/tween/IAlphaTarget.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine {

class Camera;
class Canvas;
class RectTransform;
class UISystem;

// Base of every drawn UI element: a colour, a rectangle (its object's RectTransform) and whether it
// takes taps (raycast target). It draws on the nearest canvas above it. A graphic on an object
// without a RectTransform draws nothing and takes no taps (logged once when created).
class Graphic : public Component, public IAlphaTarget {
public:
    ~Graphic() override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    float GetAlpha() const override { return _color.a; }
    void SetAlpha(float alpha) override;

    // A multiplier on the colour that controls apply for their states (pressed, disabled...) and
    // toggles for their check marks, kept apart so the colour stays what the game set.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint);
    // Colour times tint: what is drawn, before canvas groups.
    Color DrawColor() const;

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this element's object, or null.
    Canvas* GetCanvas() const;

    // Whether a point inside the rectangle really hits (say, an opaque pixel); the base says yes.
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* camera) const;

    // The rectangle the renderer fills, in local space (subclasses shrink it, say to keep an aspect).
    virtual Rect DrawRect() const;

    // Bumped on every change a renderer would redraw for (colour, sprite, text, fill...).
    uint64_t VisualRevision() const { return _visualRevision; }
    // A change of the size this element asks the layout for.
    void SetLayoutDirty();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Graphic() = default;
    void SetVisualDirty() { ++_visualRevision; }
    UISystem& System() const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    uint64_t _visualRevision = 0;
};

} // namespace Engine
