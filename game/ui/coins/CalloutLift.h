#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

#include <string>

namespace Zorvex::Project::UI {

// Lifts its object above a dim layer: its own canvas on the "Callout" sorting layer (with hit
// testing when it carries a button, so it stays tappable). Hide puts the object's sorting back as
// it was: a canvas it already had gets its settings back, the pieces Show added are removed.
class CalloutLift : public Engine::Component {
public:
    void Show(int sortingOrder);
    void Hide();
    bool IsShown() const { return _shown; }

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GraphicRaycaster> _addedRaycaster;
    bool _shown = false;
    bool _addedCanvas = false;
    bool _overrideSorting = false;
    std::string _sortingLayer;
    int _sortingOrder = 0;
};

} // namespace Zorvex::Project::UI
