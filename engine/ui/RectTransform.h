#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/tween/ISizeTarget.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace Engine {

// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// Anchors are normalised points of the parent rectangle ((0, 0) its lower-left corner, (1, 1) its
// upper-right); the element's size is the span between its anchors plus `SizeDelta`, and its pivot
// sits `AnchoredPosition` away from the anchor reference point (the anchors' point taken at the
// pivot's proportions). Under a parent that is not a RectTransform the parent rectangle is a point
// at the parent's origin, so the size is `SizeDelta` and the anchored position is the local position.
//
// The rectangle is kept up to date eagerly: any change here or in a parent's rectangle recomputes
// the rectangles and local positions below, so reading `GetRect()` or world corners never computes
// anything. Writing the local (or world) position directly moves the anchored position with it.
// Parenting without keeping world placement keeps the anchored position, size and anchors.
// As a size target (tweens) its size is the size delta.
class RectTransform : public Transform, public ISizeTarget {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return _pivot; }
    // Moves the rectangle around the kept anchored position.
    void SetPivot(glm::vec2 pivot);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta);
    glm::vec2 GetSize() const override { return _sizeDelta; }
    void SetSize(const glm::vec2& size) override { SetSizeDelta(size); }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position);
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& position);

    // Lower-left corner relative to the lower-left anchor; upper-right corner relative to the
    // upper-right anchor.
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(glm::vec2 offset);
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMax(glm::vec2 offset);

    // The rectangle in local space, relative to the pivot (x, y = its lower-left corner).
    const Rect& GetRect() const { return _rect; }
    glm::vec2 RectSize() const { return _rect.size(); }
    // Local and world corners: lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(std::array<glm::vec3, 4>& corners) const;
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;

    // Sets the size along one axis, keeping the anchors (and so the size delta follows).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` in from it, `size` long on that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors at its corners, no offsets.
    void StretchToParent();

    // The parent as a RectTransform, or null.
    RectTransform* ParentRect() const;
    // Recomputes this rectangle and those below it from the parent chain (normally automatic).
    void ForceUpdateRectTransforms();

    // Bumped whenever the rectangle's size or position in the parent changes.
    uint64_t RectRevision() const { return _rectRevision; }

protected:
    void OnTransformChanged() override;
    void OnChildrenChanged() override;

private:
    // Anchor reference point in the parent's local space.
    glm::vec2 AnchorReference() const;
    Rect ParentRectOrPoint() const;
    void Refresh(bool force);
    void WriteLocalPosition();
    void SyncFromLocalPosition();
    void CacheLocalPlacement();
    void NotifyLayoutOfResize();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _anchoredPosition{0.0f};
    Rect _rect{-50.0f, -50.0f, 100.0f, 100.0f};
    uint64_t _rectRevision = 0;

    // What this transform looked like after its own last change, to tell kinds of change apart.
    const Transform* _cachedParent = nullptr;
    glm::vec3 _cachedLocalPosition{0.0f};
    glm::quat _cachedLocalRotation{1, 0, 0, 0};
    glm::vec3 _cachedLocalScale{1.0f};
    uint64_t _cachedSiblingMoves = 0;
    bool _writing = false;
};

} // namespace Engine
