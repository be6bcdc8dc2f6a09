/*
 * Shows a price beside a balance and reports a press of the button to the opener. The parts must
 * be in place before the values are set and before creation hooks the click; destruction removes
 * just that listener. A press plays a sound, raises the event and then pops the view.
 */
#include "game/ui/overlays/NSFOverlay.h"

#include "game/data/constants/AssetPaths.h"
#include "game/ui/UiSound.h"
#include "game/ui/overlays/OverlayActions.h"

#include <string>

namespace Zorvex::Project::UI {

void NSFOverlay::SetParts(Engine::Text* price, Engine::Text* balance, Engine::Button* okayButton) {
    _price = price;
    _balance = balance;
    _okayButton = okayButton;
}

void NSFOverlay::SetValues(int32_t price, int32_t balance) {
    if (Engine::Text* t = _price.Get()) t->SetText(std::to_string(price));
    if (Engine::Text* t = _balance.Get()) t->SetText(std::to_string(balance));
}

void NSFOverlay::OnViewCreate() {
    if (Engine::Button* b = _okayButton.Get()) b->OnClick().AddListener({this, &NSFOverlay::OnOkayClicked});
}

void NSFOverlay::OnViewDestroy() {
    if (Engine::Button* b = _okayButton.Get()) b->OnClick().RemoveListener({this, &NSFOverlay::OnOkayClicked});
}

void NSFOverlay::OnOpening() { UiSound::Play(AssetPaths::Audio::ViewAppear); }

void NSFOverlay::OnClosing() { UiSound::Play(AssetPaths::Audio::ViewDisappear); }

void NSFOverlay::OnOkayClicked() {
    // A tap while the overlay leaves would tell the opener twice.
    if (IsClosing()) return;
    UiSound::Play(AssetPaths::Audio::UI_Click);
    // Raised before the pop, so listeners run before this handler asks the overlay to leave.
    OkayClicked.Raise();
    (void)OverlayActions::PopOwnView(*this, false);
}

} // namespace Zorvex::Project::UI
