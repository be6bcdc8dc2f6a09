/*
 * Moves a content rectangle within a view in answer to dragging, the wheel, inertia and direct
 * setting of a normalised position. Handlers and the late update first refresh two boxes, view and
 * content, both in the view's local space; CalculateOffset then compares them to find how far the
 * content must go back to leave no gap. Dragging places the content directly, while the late
 * update runs the spring and the coasting and measures drag speed. That measurement relies on the
 * position stored by the last notification, so notifying comes after it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Gives the part of an overstretch that stays visible, growing ever more slowly and never passing
// the view's size. Pulled 100 past the edge of a view of 200: 100 * 0.55 / 200 = 0.275, and (1 - 1
// / 1.275) * 200 is about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring toward `target`, as for smoothing a followed value.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor avoids dividing by zero, as an elasticity of 0 is allowed.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

} // namespace

// Null when no viewport is set and the object's own transform is not a RectTransform, so callers
// check the result.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::SetElasticity(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0.0f)) {
        Log::Error("ScrollRect on " + Name() + ": elasticity cannot be negative");
        return;
    }
    _elasticity = seconds;
}

void ScrollRect::SetDecelerationRate(float rate) {
    if (!(rate >= 0.0f && rate <= 1.0f)) {
        Log::Error("ScrollRect on " + Name() + ": deceleration rate must be within 0..1");
        return;
    }
    _decelerationRate = rate;
}

// Rebuilds both boxes from the current transforms, and leaves the old ones as they are when the
// view or content is missing. Content corners go through world space, so its rotation and scale
// are accounted for, and the result is the box around all four.
void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* content = _content.Get();
    if (!view || !content) return;
    _viewBounds = view->GetRect();

    std::array<glm::vec3, 4> corners;
    content->GetWorldCorners(corners);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& c : corners) {
        const glm::vec2 p(view->InverseTransformPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    glm::vec2 size = hi - lo;
    glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 excess = _viewBounds.size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // Moves the centre so that the box grows away from the pivot. For a view 200 high, content
        // 100 high and a pivot of 1, the centre drops by 100 * 0.5 = 50 and the height becomes
        // 200, so the top edge stays where it was.
        centre[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
        size[axis] = _viewBounds.size()[axis];
    }
    _contentBounds = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Returns the correction to add after the content has moved by `delta`, zero where no gap opens or
// the axis is locked. The content box is at least as large as the view, so apart from rounding
// only one side can show a gap.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 min = _contentBounds.min() + delta;
    const glm::vec2 max = _contentBounds.max() + delta;
    if (_horizontal) {
        const float minOffset = _viewBounds.xMin() - min.x;
        const float maxOffset = _viewBounds.xMax() - max.x;
        // A negative value means a gap at the left. With a view of 0..200 and content at 10..410
        // it is -10, which brings the content back to the edge.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const float minOffset = _viewBounds.yMin() - min.y;
        const float maxOffset = _viewBounds.yMax() - max.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    const glm::vec2 current = content->AnchoredPosition();
    // A locked axis keeps its present value whatever the caller asked for, so callers need not
    // filter it.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// ---- dragging ----

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Pressing halts a coasting view at once, even if no drag follows.
    if (eventData.button != InputButton::Left) return;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !_content) return;
    RectTransform* view = ViewRect();
    if (!view) return;
    UpdateBounds();
    // From where the finger went down, so the content keeps up with it past the drag threshold.
    _pointerStartLocalCursor = glm::vec2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition,
                                                             eventData.pressEventCamera.Get(), _pointerStartLocalCursor);
    // Stored together with the cursor start: OnDrag works from this pair rather than adding up
    // small steps, so content held at an edge follows again only when the pointer has come back.
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != InputButton::Left || !IsActiveAndEnabled() || !_content) return;
    RectTransform* view = ViewRect();
    glm::vec2 local;
    if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                           eventData.pressEventCamera.Get(), local))
        return;
    UpdateBounds();
    glm::vec2 position = _contentStartPosition + (local - _pointerStartLocalCursor);
    // The boxes describe the content where it is now, so the offset is asked for the difference
    // from the current position, not for the position itself.
    const glm::vec2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // The full correction has just put the content at the edge; this gives part of the pull
        // back, so an overstretch of 100 shows as about 43 in a view of 200. Clamped content stays
        // at the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // The velocity is left alone, so the late update can coast on from the speed measured during
    // the drag.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !_content) return;
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y *= -1.0f;
    if (_vertical && !_horizontal) {
        // With one axis free, the stronger wheel direction drives it: a delta of (3, -1) scrolls a
        // vertical view by 3.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Stays set until the end of the next late update, where it softens the spring.
    _scrolling = true;
    glm::vec2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Only clamped content is corrected here. Elastic content may pass the edge and is drawn back
    // in the late update.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = glm::vec2(0.0f);
}

// ---- per frame ----

void ScrollRect::OnLateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    const float dt = GetScene().GetTime().unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    // A zero step is skipped, as the drag speed below divides by it.
    if (dt > 0.0f) {
        if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
            glm::vec2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = _velocity[axis];
                    // Three times the smooth time while the wheel turns, 0.3 instead of 0.1 by
                    // default, so the spring resists the wheel less.
                    const float smooth = _scrolling ? _elasticity * 3.0f : _elasticity;
                    // The spring starts from the current velocity, so a flick that crosses the
                    // edge runs on smoothly before it turns back.
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
                    if (std::abs(speed) < 1.0f) speed = 0.0f;
                    _velocity[axis] = speed;
                } else if (_inertia) {
                    // Raising the rate to the elapsed time makes slowing independent of frame
                    // rate: at 0.135, half a second keeps about 0.367, and two such halves keep
                    // 0.135 again.
                    _velocity[axis] *= std::pow(_decelerationRate, dt);
                    // Decay by a factor alone would fade on and on, so speeds below one unit per
                    // second are cut to zero.
                    if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                    position[axis] += _velocity[axis] * dt;
                } else {
                    _velocity[axis] = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped) {
                UpdateBounds();
                // Corrects the step before it is applied, so clamped content is not first placed
                // beyond the edge.
                position += CalculateOffset(position - content->AnchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia) {
            const glm::vec2 fresh = (content->AnchoredPosition() - _prevPosition) / dt;
            // Blends towards the latest speed to even out jitter: a step of 0.02 covers 20 percent
            // of the difference, and steps of 0.1 or more take it over whole. A finger held still
            // brings the speed down to zero before release.
            _velocity += (fresh - _velocity) * std::min(dt * 10.0f, 1.0f);
        }
    }
    NotifyIfMoved();
    _scrolling = false;
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* content = _content.Get();
    if (!content) return;
    if (_viewBounds == _prevViewBounds && _contentBounds == _prevContentBounds &&
        content->AnchoredPosition() == _prevPosition)
        return;
    // Saved before the listeners run, so if one of them moves the content, the next late update
    // sees the difference and notifies again.
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _prevPosition = content->AnchoredPosition();
    _onValueChanged.Invoke(NormalizedPosition());
}

// ---- normalised position ----

glm::vec2 ScrollRect::NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    // Nothing is hidden here, so the ratio below would divide by about zero; the answer is one end
    // or the other.
    if (_contentBounds.width <= _viewBounds.width + 0.001f) return _viewBounds.xMin() > _contentBounds.xMin() ? 1.0f : 0.0f;
    // With a view of 0..200 and content at -100..300, this is 100 / 200 = 0.5.
    return (_viewBounds.xMin() - _contentBounds.xMin()) / (_contentBounds.width - _viewBounds.width);
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    if (_contentBounds.height <= _viewBounds.height + 0.001f) return _viewBounds.yMin() > _contentBounds.yMin() ? 1.0f : 0.0f;
    return (_viewBounds.yMin() - _contentBounds.yMin()) / (_contentBounds.height - _viewBounds.height);
}

// The inverse of the normalised getters. It writes the content directly, so it works on a locked
// axis too, and `value` is not clamped: beyond 0..1 the content lands past an edge.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content || !std::isfinite(value)) return;
    UpdateBounds();
    const float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    // With a view of 0..200, content 400 wide and a value of 0.5, 200 are hidden and the content's
    // left edge belongs at -100.
    const float wantedMin = _viewBounds.min()[axis] - value * hidden;
    glm::vec2 anchored = content->AnchoredPosition();
    const float target = anchored[axis] + wantedMin - _contentBounds.min()[axis];
    // Differences this small are ignored, which also leaves any coasting on the axis undisturbed.
    if (std::abs(anchored[axis] - target) <= 0.01f) return;
    anchored[axis] = target;
    content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0.0f;
    UpdateBounds();
}

} // namespace Engine
