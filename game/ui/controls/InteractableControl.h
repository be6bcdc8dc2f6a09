#pragma once

#include "game/ui/controls/Control.h"
#include "game/ui/controls/InteractableControlEvent.h"

namespace Zorvex::Project::UI::Controls {

// A control that takes taps: an interactable flag the subclass applies to its own UI element, a
// clicked event the subclass raises, and an event when the flag changes.
class InteractableControl : public Control {
public:
    bool IsInteractable() const { return _isInteractable; }
    // A change the subclass refuses (ChangeInteractableState answers false) keeps the old flag and
    // raises nothing; setting the current value does nothing.
    void SetInteractable(bool isInteractable);

    Events::InteractableControlEvent& OnClicked() { return _onClicked; }
    Events::InteractableControlEvent& OnInteractableChanged() { return _onInteractabilityChanged; }

protected:
    // Drops the run-time listeners of both events; overrides call it last.
    void OnControlDestroy() override;
    virtual bool ChangeInteractableState(bool isInteractable) = 0;

private:
    bool _isInteractable = true;
    Events::InteractableControlEvent _onClicked;
    Events::InteractableControlEvent _onInteractabilityChanged;
};

} // namespace Zorvex::Project::UI::Controls
