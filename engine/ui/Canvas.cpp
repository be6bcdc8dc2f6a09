/*
 * Holds a canvas's drawing settings and, for a root canvas in a screen-space mode, turns them into
 * the size, scale and position of its rectangle. Setters that affect draw order report a hierarchy
 * change to the UISystem, and those that affect placement rerun UpdateRootPlacement. Both
 * reactions are held back until OnCreate has registered the canvas, and again after OnDestroy.
 * Questions about nesting are answered by climbing the parents on each call, so nothing has to be
 * updated when a canvas is moved.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace Engine {

UISystem& Canvas::System() const { return GetScene().Service<UISystem>(); }

void Canvas::SortingChanged() {
    if (_registered) System().MarkHierarchyChanged();
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (_renderMode == mode) return;
    _renderMode = mode;
    SortingChanged();
    UpdateRootPlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = Ref<Camera>(camera);
    SortingChanged();
    UpdateRootPlacement();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    UpdateRootPlacement();
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::Error("Canvas " + Name() + ": scale factor must be positive; kept " + std::to_string(_scaleFactor));
        return;
    }
    if (factor == _scaleFactor) return;
    _scaleFactor = factor;
    UpdateRootPlacement();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
    // Negating the comparison also refuses NaN, which a test for pixels <= 0 would let through.
    if (!(pixels > 0.0f)) {
        Log::Error("Canvas " + Name() + ": reference pixels per unit must be positive");
        return;
    }
    _referencePixelsPerUnit = pixels;
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    if (_overrideSorting == overrideSorting) return;
    _overrideSorting = overrideSorting;
    SortingChanged();
}

void Canvas::SetSortingOrder(int order) {
    if (_sortingOrder == order) return;
    _sortingOrder = order;
    SortingChanged();
}

bool Canvas::SetSortingLayerName(const std::string& name) {
    if (!System().GetSortingLayers().Contains(name)) {
        Log::Error("Canvas " + Name() + ": no sorting layer \"" + name + "\"; kept \"" + _sortingLayerName + "\"");
        return false;
    }
    if (_sortingLayerName == name) return true;
    _sortingLayerName = name;
    SortingChanged();
    return true;
}

int Canvas::SortingLayerValue() const {
    const int value = System().GetSortingLayers().ValueOf(_sortingLayerName);
    return value < 0 ? 0 : value;
}

Canvas* Canvas::ParentCanvas() const {
    // Starting at the parent object keeps this canvas out of its own search; a canvas that found
    // itself here would make RootCanvas loop forever.
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponentInParent<Canvas>(true) : nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return canvas;
}

// Climbs until a canvas overrides sorting or has no canvas above it. For a plain canvas C inside
// an overriding B inside a root A, C sorts with B, and A's order is not consulted.
const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->_overrideSorting) {
        const Canvas* parent = canvas->ParentCanvas();
        if (!parent) break;
        canvas = parent;
    }
    return *canvas;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

bool Canvas::IsDrawn() const {
    for (const Canvas* c = this; c; c = c->ParentCanvas())
        if (!c->IsActiveAndEnabled()) return false;
    return true;
}

void Canvas::UpdateRootPlacement() {
    if (!_registered || _renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    UISystem& ui = System();
    const glm::vec2 screen = ui.ScreenSize();
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
        const float scale = scaler->ComputeScaleFactor(screen);
        // Written straight to the field because SetScaleFactor would call back into this method.
        // An unusable result leaves the previous factor in force, which keeps the division below
        // valid.
        if (scale > 0.0f && std::isfinite(scale)) _scaleFactor = scale;
    }
    // A 1920x1080 screen at scale factor 2 gives a canvas of 960x540 units, which the overlay
    // branch scales back by 2 to cover all the pixels.
    const glm::vec2 size = screen / _scaleFactor;
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(size);

    const Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
    // A camera-mode canvas whose camera is unset lands here too and is placed like an overlay.
    if (!camera) {
        // Overlay space is screen space: one unit is one pixel, origin at the bottom-left.
        rect->SetLocalScale(glm::vec3(_scaleFactor));
        rect->SetRotation(Math::Identity());
        rect->SetPosition({screen * 0.5f, 0.0f});
        return;
    }
    // In front of the camera, filling its view at the plane distance.
    const float worldHeight = camera->Orthographic()
                                  ? 2.0f * camera->OrthographicSize()
                                  : 2.0f * _planeDistance * std::tan(camera->FieldOfView() * 0.5f * Math::Deg2Rad);
    // World units per canvas unit: an orthographic size of 5 shows 10 units of height, so a canvas
    // 540 high is scaled by 10 / 540, about 0.0185. A canvas without height gets 1 instead of a
    // division by zero.
    const float unit = size.y > 0.0f ? worldHeight / size.y : 1.0f;
    const Transform& eye = camera->GetTransform();
    rect->SetLocalScale(glm::vec3(unit));
    rect->SetRotation(eye.Rotation());
    rect->SetPosition(eye.Position() + eye.Forward() * _planeDistance);
}

void Canvas::OnCreate() {
    if (!GetRectTransform()) Log::Warning("Canvas on " + Name() + " needs a RectTransform; it draws nothing");
    // Must be set before the placement call below, which returns at once for an unregistered
    // canvas.
    _registered = true;
    System().RegisterCanvas(*this);
    UpdateRootPlacement();
}

void Canvas::OnEnable() { UpdateRootPlacement(); }

void Canvas::OnDisable() {}

void Canvas::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    System().UnregisterCanvas(*this);
}

} // namespace Engine
