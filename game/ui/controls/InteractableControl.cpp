/*
 * Guards changes of the interactable flag and raises the change event.
 */
#include "game/ui/controls/InteractableControl.h"

namespace Zorvex::Project::UI::Controls {

void InteractableControl::SetInteractable(bool isInteractable) {
    if (isInteractable == _isInteractable) return;
    if (!ChangeInteractableState(isInteractable)) return;
    // Stored before the event is raised, so listeners that ask IsInteractable() get the new value.
    _isInteractable = isInteractable;
    _onInteractabilityChanged.Invoke(this);
}

void InteractableControl::OnControlDestroy() {
    _onClicked.RemoveAllListeners();
    _onInteractabilityChanged.RemoveAllListeners();
}

} // namespace Zorvex::Project::UI::Controls
