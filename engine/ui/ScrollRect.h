#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

#include <glm/vec2.hpp>

namespace Engine {

// A scroll view: dragging moves the content inside the viewport, horizontally and/or vertically.
// The content is held inside the viewport (springing back when elastic, stopped at the edges when
// clamped) and coasts after a flick when inertia is on, slowing by the deceleration rate per
// second. The normalised position runs 0..1 over the hidden part of the content (0 = left or
// bottom edge showing). Drag handlers are overridable; overrides call these to keep the view moving.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = Ref<RectTransform>(content); }
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = Ref<RectTransform>(viewport); }
    RectTransform* ViewRect() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds);
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    // Fraction of the speed kept after one second, 0..1.
    void SetDecelerationRate(float rate);
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAxis(position, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(position, 1); }

    // Raised with the normalised position whenever the content or the view moves or resizes.
    UIEvent<glm::vec2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedAxis(float value, int axis);
    void NotifyIfMoved();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    bool _scrolling = false;
    glm::vec2 _pointerStartLocalCursor{0.0f};
    glm::vec2 _contentStartPosition{0.0f};
    Rect _viewBounds;
    Rect _contentBounds;
    Rect _prevViewBounds;
    Rect _prevContentBounds;
    glm::vec2 _prevPosition{0.0f};
    UIEvent<glm::vec2> _onValueChanged;
};

} // namespace Engine
