/*
 * Finds the item's layout element and passes the interactable flag on to its selectable element.
 */
#include "game/ui/controls/GridControlItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"

namespace Zorvex::Project::UI::Controls {

// Stays null without a layout element; MultiGridControlHandler then counts the item's width as 0.
void GridControlItem::OnControlCreate() { _layoutElement = GetSceneObject().GetComponent<Engine::LayoutElement>(); }

bool GridControlItem::ChangeInteractableState(bool isInteractable) {
    if (Engine::Selectable* element = _selectableElement.Get()) element->SetInteractable(isInteractable);
    return true;
}

} // namespace Zorvex::Project::UI::Controls
