#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

// Lifts its element above a modal overlay: Show draws it on the "Callout" sorting layer (through a
// canvas of its own, or the one it already has) and keeps a lifted button tappable; Hide puts the
// element back as it was.
class OverlayCallout : public Engine::Component {
public:
    static constexpr const char* SortingLayer = "Callout";
    static constexpr int DefaultSortingOrder = 3;

    void Show(int desiredSort);
    void Hide();

    Engine::Canvas* InUse() const { return _canvas.Get(); }

private:
    Engine::Ref<Engine::Canvas> _source;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GraphicRaycaster> _raycaster;
    int _sourceSortingOrder = 0;
    bool _sourceOverrideSorting = false;
    int _sortingOrder = DefaultSortingOrder;
};
