/*
 * Keeps a UI element's rectangle and local position in step with its anchors, pivot, size delta
 * and anchored position. Setters that can change the rectangle store their values and call
 * Refresh, which recomputes it, writes the local position and, if the rectangle differs, goes on
 * into the child rectangles and marks the layout for rebuild. Changes made through the base
 * Transform arrive in OnTransformChanged, which works back from the local position to the anchored
 * one. The _writing flag keeps these two directions apart, and the cached placement shows what
 * kind of change came in.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"

#include <glm/mat4x4.hpp>

namespace Engine {

namespace {

int Index(RectTransform::Axis axis) { return static_cast<int>(axis); }

} // namespace

// ---- properties ----

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    if (anchor == _anchorMin) return;
    _anchorMin = anchor;
    Refresh(false);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    if (anchor == _anchorMax) return;
    _anchorMax = anchor;
    Refresh(false);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Refresh(false);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Refresh(false);
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    _sizeDelta = sizeDelta;
    Refresh(false);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    if (position == _anchoredPosition) return;
    _anchoredPosition = position;
    ++_rectRevision;
    // Moving the element leaves its own rectangle, which is relative to the pivot, unchanged, so
    // the children need no refresh.
    WriteLocalPosition();
}

glm::vec3 RectTransform::AnchoredPosition3D() const { return {_anchoredPosition, LocalPosition().z}; }

void RectTransform::SetAnchoredPosition3D(const glm::vec3& position) {
    _anchoredPosition = glm::vec2(position);
    ++_rectRevision;
    const glm::vec2 local = AnchorReference() + _anchoredPosition;
    // Without the flag OnTransformChanged would take this write for an outside move and derive the
    // anchored position from it again.
    _writing = true;
    SetLocalPosition({local, position.z});
    _writing = false;
    CacheLocalPlacement();
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    if (change == glm::vec2(0.0f)) return;
    // Moves the lower-left corner and leaves the upper-right one in place. On one axis with size
    // 100, pivot 0.5 and position 0, the offsets are -50 and 50; setting the minimum to -30 is a
    // change of 20, so the size becomes 80 and the position 10, and the maximum is still 10 + 40 =
    // 50.
    _sizeDelta -= change;
    _anchoredPosition += change * (glm::vec2(1.0f) - _pivot);
    Refresh(true);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    if (change == glm::vec2(0.0f)) return;
    _sizeDelta += change;
    _anchoredPosition += change * _pivot;
    Refresh(true);
}

void RectTransform::StretchToParent() {
    SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    SetOffsetMin(glm::vec2(0.0f));
    SetOffsetMax(glm::vec2(0.0f));
}

void RectTransform::GetLocalCorners(std::array<glm::vec3, 4>& corners) const {
    corners[0] = {_rect.xMin(), _rect.yMin(), 0.0f};
    corners[1] = {_rect.xMin(), _rect.yMax(), 0.0f};
    corners[2] = {_rect.xMax(), _rect.yMax(), 0.0f};
    corners[3] = {_rect.xMax(), _rect.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    GetLocalCorners(corners);
    const glm::mat4 toWorld = LocalToWorldMatrix();
    for (glm::vec3& c : corners) c = glm::vec3(toWorld * glm::vec4(c, 1.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    const Rect parent = ParentRectOrPoint();
    glm::vec2 sizeDelta = _sizeDelta;
    // The anchors' span already supplies part of the size: in a parent 400 wide with anchors at
    // 0.25 and 0.75 the span is 200, so a size of 300 stores a delta of 100.
    sizeDelta[i] = size - parent.size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The position is that of the pivot, hence the pivot's share of the size. From the right edge
    // with inset 10, size 100 and pivot 0.5 it is -10 - 50 = -60, which puts the element's right
    // side 10 inside the parent's.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    Refresh(true);
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

void RectTransform::ForceUpdateRectTransforms() { Refresh(true); }

// ---- layout from the parent chain ----

Rect RectTransform::ParentRectOrPoint() const {
    if (const RectTransform* parent = ParentRect()) return parent->GetRect();
    return {};
}

glm::vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRectOrPoint();
    // Stretched anchors are blended by the pivot: anchors 0 and 1 with pivot 0.25 refer to a
    // quarter of the way across the parent.
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.min() + parent.size() * anchor;
}

void RectTransform::Refresh(bool positionChanged) {
    const Rect parent = ParentRectOrPoint();
    const glm::vec2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    // Compares the corner as well as the size, so a new pivot alone also counts and the children
    // get repositioned.
    const bool resized = rect != _rect;
    _rect = rect;
    if (resized || positionChanged) ++_rectRevision;
    WriteLocalPosition();
    if (!resized) return;
    // Children hang from this rectangle: their sizes and positions follow it.
    Scene::WalkSnapshot children(GetScene());
    for (const Transform* child : Children())
        if (dynamic_cast<const RectTransform*>(child)) children.Add(child->Id());
    // Each child is looked up again and must still hang from this object, so the loop copes with
    // children removed or moved elsewhere while it runs.
    for (size_t i = 0; i < children.Size(); ++i)
        if (auto* childRect = children.At<RectTransform>(i); childRect && childRect->Parent() == this) childRect->Refresh(false);
    NotifyLayoutOfResize();
}

void RectTransform::WriteLocalPosition() {
    const glm::vec3 local = LocalPosition();
    const glm::vec3 wanted{AnchorReference() + _anchoredPosition, local.z};
    // Skipping an equal write avoids a needless change of the transform.
    if (wanted != local) {
        _writing = true;
        SetLocalPosition(wanted);
        _writing = false;
    }
    CacheLocalPlacement();
}

void RectTransform::SyncFromLocalPosition() {
    // The inverse of WriteLocalPosition: with the reference point at 50, a local position of 60
    // means an anchored position of 10.
    _anchoredPosition = glm::vec2(LocalPosition()) - AnchorReference();
    ++_rectRevision;
}

// Has to follow every placement this class has dealt with; a stale copy would make the next
// notification look like a move.
void RectTransform::CacheLocalPlacement() {
    _cachedParent = Parent();
    _cachedLocalPosition = LocalPosition();
    _cachedLocalRotation = LocalRotation();
    _cachedLocalScale = LocalScale();
    _cachedSiblingMoves = SiblingMoves();
}

void RectTransform::NotifyLayoutOfResize() { GetScene().Service<UISystem>().MarkLayoutForRebuild(*this); }

void RectTransform::OnTransformChanged() {
    if (_writing) return;
    if (Parent() != _cachedParent) {
        // SetParent keeps the local position unless asked to keep the world placement; keeping
        // the local values of a UI element means keeping its anchored position.
        if (LocalPosition() != _cachedLocalPosition) SyncFromLocalPosition();
        _cachedParent = Parent();
        // Comes after the sync above because it overwrites the local position from the anchored
        // one, now measured against the new parent.
        Refresh(true);
        UISystem& ui = GetScene().Service<UISystem>();
        ui.MarkHierarchyChanged();
        ui.MarkLayoutForRebuild(*this);
        return;
    }
    const bool moved = LocalPosition() != _cachedLocalPosition;
    const bool same = !moved && LocalRotation() == _cachedLocalRotation && LocalScale() == _cachedLocalScale;
    if (moved) SyncFromLocalPosition();
    // A change without any change of placement is a move among the siblings, or a write of the
    // values it had (an element kept upright every frame under a figure that moves), which changes
    // no order.
    if (same && SiblingMoves() != _cachedSiblingMoves) GetScene().Service<UISystem>().MarkHierarchyChanged();
    CacheLocalPlacement();
}

void RectTransform::OnChildrenChanged() {
    UISystem& ui = GetScene().Service<UISystem>();
    ui.MarkHierarchyChanged();
    ui.MarkLayoutForRebuild(*this);
}

} // namespace Engine
