#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "game/ui/controls/InteractableControl.h"

namespace Engine {
class LayoutElement;
}

namespace Zorvex::Project::UI::Controls {

// Base of every item of a grid: the element that takes its taps (a button or a toggle, may be
// missing) and its layout element (its minimum width places it in a multi-row grid).
class GridControlItem : public InteractableControl {
public:
    Engine::LayoutElement* layoutElement() const { return _layoutElement; }
    Engine::Selectable* SelectableElement() const { return _selectableElement.Get(); }
    // Set by the item's template.
    void SetSelectableElement(Engine::Selectable* element) { _selectableElement = element; }

protected:
    void OnControlCreate() override;
    // Applies the flag to the selectable element when there is one; always takes.
    bool ChangeInteractableState(bool isInteractable) override;

private:
    Engine::Ref<Engine::Selectable> _selectableElement;
    Engine::LayoutElement* _layoutElement = nullptr;
};

} // namespace Zorvex::Project::UI::Controls
