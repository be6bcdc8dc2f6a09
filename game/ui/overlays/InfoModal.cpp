/*
 * Fills a message panel and takes it off its stack when the button is pressed. The parts have to
 * be set before the texts and before the view is created, since each method looks them up and does
 * nothing for a missing one. Creation hooks the click handler and destruction clears it.
 */
#include "game/ui/overlays/InfoModal.h"

#include "engine/core/Transform.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/UiSound.h"
#include "game/ui/overlays/OverlayActions.h"

namespace Zorvex::Project::UI {

void InfoModal::SetParts(Engine::Text* mainText, Engine::Button* okButton) {
    _mainText = mainText;
    _okButton = okButton;
}

void InfoModal::SetMainText(std::string_view text) {
    if (Engine::Text* t = _mainText.Get()) t->SetText(std::string(text));
}

void InfoModal::SetOkButtonText(std::string_view text) {
    Engine::Button* button = _okButton.Get();
    if (!button) return;
    // The caption is the text element inside the button.
    if (auto* caption = button->GetSceneObject().GetComponentInChildren<Engine::Text>())
        caption->SetText(std::string(text.empty() ? DefaultOkText : text));
}

void InfoModal::OnViewCreate() {
    if (Engine::Button* b = _okButton.Get()) b->OnClick().AddListener({this, &InfoModal::OnOkButtonClicked});
}

void InfoModal::OnEnableInput(bool enabled) {
    if (Engine::Button* b = _okButton.Get()) b->SetInteractable(enabled);
}

void InfoModal::OnOkButtonClicked() {
    UiSound::Play(AssetPaths::Audio::UI_Click);
    (void)OverlayActions::PopOwnView(*this, false);
}

void InfoModal::OnViewDestroy() {
    // This empties the whole click event, so listeners added by other code go as well.
    if (Engine::Button* b = _okButton.Get()) b->OnClick().RemoveAllListeners();
}

} // namespace Zorvex::Project::UI
