#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

namespace Engine {
class RectTransform;
}

// Turns a horizontal flick into next-page and previous-page signals, moves the content with a
// slower drag and snaps it back to the owner's rest position afterwards. The owner chooses the
// page: it sets restPosition, and sets exteriorMovement while it moves the content itself.
class PageScroll : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    static constexpr float ThresholdScreenFraction = 0.05f;
    static constexpr float SnapBackSeconds = 0.2f;

    // Flicked or dragged to the right: the previous page. To the left: the next page.
    std::function<void()> OnSwipeLeft;
    std::function<void()> OnSwipeRight;
    float scrollThreshold = 75.0f;
    float restPosition = 0.0f;
    bool exteriorMovement = false;

    void SetScrollContent(Engine::RectTransform* content) { _scrollContent = content; }
    float PageWidth() const { return _pageWidth; }
    void SetPageWidth(float width) { _pageWidth = width; }
    bool IsDragging() const { return _isDragging; }
    bool IsSnappingBack() const { return _tweenActive; }

    // Raises the signal for the side the content moved to and ends the drag.
    void ThresholdHit();

    void OnCreate() override;
    void OnUpdate() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

private:
    void OnSnapBackDone() { _tweenActive = false; }

    Engine::Ref<Engine::RectTransform> _scrollContent;
    bool _isDragging = false;
    float _scrollDistance = 0.0f;
    int _resetTweenID = 0;
    bool _tweenActive = false;
    float _swipeTime = 0.08f;
    float _swipeTimer = 0.0f;
    float _pageWidth = 0.0f;
};
