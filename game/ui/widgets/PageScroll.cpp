/*
 * Follows a horizontal drag, signals a page change for a quick enough swipe and lets the content
 * glide back. OnDrag moves the content and measures its distance from restPosition; ThresholdHit
 * turns the sign of that distance into a callback and ends the drag. OnUpdate then starts the
 * snap-back tween, unless a drag, a running tween or the owner is in control.
 */
#include "game/ui/widgets/PageScroll.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTween.h"

#include <cmath>

void PageScroll::OnCreate() {
    // On a screen 1080 wide the threshold is 54.
    scrollThreshold = static_cast<float>(GetScene().Service<Engine::Screen>().Width()) * ThresholdScreenFraction;
}

void PageScroll::OnBeginDrag(Engine::PointerEventData&) {
    _isDragging = true;
    _swipeTimer = 0.0f;
    if (_tweenActive) {
        GetScene().Service<Engine::Tweens>().Cancel(_resetTweenID);
        // OnUpdate starts no snap-back while this is set, so it must be cleared along with the
        // cancelled tween.
        _tweenActive = false;
    }
}

void PageScroll::OnDrag(Engine::PointerEventData& eventData) {
    Engine::RectTransform* content = _scrollContent.Get();
    if (!_isDragging || exteriorMovement || !content) return;
    _swipeTimer += Engine::Time::DeltaTime();
    // Anchored and local positions move together; the anchored one is what the snap-back tweens.
    const glm::vec3 position = content->AnchoredPosition3D();
    content->SetAnchoredPosition3D({position.x + eventData.delta.x, position.y, 0.0f});
    _scrollDistance = content->AnchoredPosition().x - restPosition;
    if (_swipeTimer < _swipeTime && std::abs(_scrollDistance) >= scrollThreshold) ThresholdHit();
}

void PageScroll::OnEndDrag(Engine::PointerEventData&) {
    _isDragging = false;
    // A flick already signalled in OnDrag left the distance at 0, so the release doesn't signal it
    // again.
    if (_swipeTimer <= _swipeTime && std::abs(_scrollDistance) > _pageWidth * 0.5f) ThresholdHit();
}

// With restPosition -1080 and the content at -1150 the distance is -70, so OnSwipeRight is called.
void PageScroll::ThresholdHit() {
    if (_scrollDistance < 0.0f) {
        if (OnSwipeRight) OnSwipeRight();
    } else if (_scrollDistance > 0.0f) {
        if (OnSwipeLeft) OnSwipeLeft();
    }
    _scrollDistance = 0.0f;
    // The rest of the same gesture is now ignored by OnDrag, and OnUpdate may move the content
    // before the finger lifts.
    _isDragging = false;
}

void PageScroll::OnUpdate() {
    Engine::RectTransform* content = _scrollContent.Get();
    if (!content || _isDragging || _tweenActive || exteriorMovement) return;
    // The owner turns a page by changing restPosition alone; the difference starts the tween.
    if (content->AnchoredPosition().x == restPosition) return;
    Engine::TweenHandle tween = Engine::RectTween::AnchoredMoveX(*content, restPosition, SnapBackSeconds);
    tween.OnComplete({this, &PageScroll::OnSnapBackDone});
    _resetTweenID = tween.Id();
    _tweenActive = true;
}
