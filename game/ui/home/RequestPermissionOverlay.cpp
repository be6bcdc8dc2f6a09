/*
 * Reports one yes or no through OnButtonPressed. Both tap handlers share the _answered flag: the
 * first to run sets it, switches both buttons off, closes the overlay and raises the event, and a
 * later call returns at once.
 */
#include "game/ui/home/RequestPermissionOverlay.h"

namespace Zorvex::Project::UI {

void RequestPermissionOverlay::OnViewCreate() {
    if (Engine::Button* okay = _okayButton.Get()) okay->OnClick().AddListener({this, &RequestPermissionOverlay::OnOkayButtonClicked});
    if (Engine::Button* cancel = _cancelButton.Get())
        cancel->OnClick().AddListener({this, &RequestPermissionOverlay::OnCancelButtonClicked});
}

void RequestPermissionOverlay::OnViewDestroy() {
    if (Engine::Button* okay = _okayButton.Get()) okay->OnClick().RemoveListener({this, &RequestPermissionOverlay::OnOkayButtonClicked});
    if (Engine::Button* cancel = _cancelButton.Get())
        cancel->OnClick().RemoveListener({this, &RequestPermissionOverlay::OnCancelButtonClicked});
}

void RequestPermissionOverlay::Init(const std::string& text) {
    if (Engine::Text* label = _labelText.Get()) label->SetText(text);
}

// Leaves _answered alone, so turning the buttons on again after an answer does not let a second
// one through.
void RequestPermissionOverlay::ButtonEnabler(bool enabled) {
    if (Engine::Button* okay = _okayButton.Get()) okay->SetInteractable(enabled);
    if (Engine::Button* cancel = _cancelButton.Get()) cancel->SetInteractable(enabled);
}

void RequestPermissionOverlay::OnOkayButtonClicked() {
    if (_answered) return;
    // Set before Close and Raise, so a listener that calls back into either handler finds the
    // question already settled.
    _answered = true;
    ButtonEnabler(false);
    Close(false);
    OnButtonPressed.Raise(true);
}

void RequestPermissionOverlay::OnCancelButtonClicked() {
    if (_answered) return;
    _answered = true;
    ButtonEnabler(false);
    OnButtonPressed.Raise(false);
    Close(false);
}

} // namespace Zorvex::Project::UI
