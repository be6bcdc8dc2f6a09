#pragma once

#include "engine/ui/ScrollRect.h"

#include <functional>

// A scroll view that also reports when a drag starts and ends.
class ScrollRectWithDragEvents : public Engine::ScrollRect {
public:
    std::function<void()> DragStartedCallback;
    std::function<void()> DragEndedCallback;

    void OnBeginDrag(Engine::PointerEventData& eventData) override {
        Engine::ScrollRect::OnBeginDrag(eventData);
        if (DragStartedCallback) DragStartedCallback();
    }
    void OnEndDrag(Engine::PointerEventData& eventData) override {
        Engine::ScrollRect::OnEndDrag(eventData);
        if (DragEndedCallback) DragEndedCallback();
    }
};
