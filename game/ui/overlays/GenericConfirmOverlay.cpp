/*
 * Runs a yes or no question whose texts the opener sets. Both buttons lead to one routine that
 * locks them, plays the click, raises Confirm or Cancel and then asks for the overlay to be
 * popped. The opener learns the answer only through those two events, so it must subscribe before
 * the user can tap. Setters skip texts the template did not supply.
 */
#include "game/ui/overlays/GenericConfirmOverlay.h"

#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/UiSound.h"
#include "game/ui/overlays/OverlayActions.h"

#include <string>

namespace Zorvex::Project::UI {

void GenericConfirmOverlay::SetParts(const Parts& parts) {
    _titleText = parts.titleText;
    _messageText = parts.messageText;
    _confirmText = parts.confirmText;
    _yes = parts.yes;
    _no = parts.no;
}

void GenericConfirmOverlay::SetTitleText(std::string_view text) {
    // The view is copied into a string here, so the caller's buffer need not outlive the call.
    if (Engine::Text* t = _titleText.Get()) t->SetText(std::string(text));
}

void GenericConfirmOverlay::SetMessageText(std::string_view text) {
    if (Engine::Text* t = _messageText.Get()) t->SetText(std::string(text));
}

void GenericConfirmOverlay::SetConfirmText(std::string_view text) {
    if (Engine::Text* t = _confirmText.Get()) t->SetText(std::string(text));
}

void GenericConfirmOverlay::SetConfirmTextVisible(bool visible) {
    // Switches the label's whole object, so its text is kept while hidden and is there again when
    // shown.
    if (Engine::Text* t = _confirmText.Get()) t->GetSceneObject().SetActive(visible);
}

void GenericConfirmOverlay::ButtonEnabler(bool enable) {
    if (Engine::Button* b = _yes.Get()) b->SetInteractable(enable);
    if (Engine::Button* b = _no.Get()) b->SetInteractable(enable);
}

// The buttons must have been given through SetParts by now, as listeners are attached only here.
void GenericConfirmOverlay::OnViewCreate() {
    if (Engine::Button* b = _yes.Get()) b->OnClick().AddListener({this, &GenericConfirmOverlay::OnYesClicked});
    if (Engine::Button* b = _no.Get()) b->OnClick().AddListener({this, &GenericConfirmOverlay::OnNoClicked});
}

void GenericConfirmOverlay::OnViewDestroy() {
    if (Engine::Button* b = _yes.Get()) b->OnClick().RemoveAllListeners();
    if (Engine::Button* b = _no.Get()) b->OnClick().RemoveAllListeners();
}

void GenericConfirmOverlay::OnOpening() { UiSound::Play(AssetPaths::Audio::ViewAppear); }

void GenericConfirmOverlay::OnClosing() { UiSound::Play(AssetPaths::Audio::ViewDisappear); }

void GenericConfirmOverlay::OnYesClicked() { Answer(Confirm); }

void GenericConfirmOverlay::OnNoClicked() { Answer(Cancel); }

// Takes the event by reference so that both buttons share one sequence. It does not turn the
// buttons on again; an overlay to be answered twice needs ButtonEnabler(true) in between.
void GenericConfirmOverlay::Answer(Engine::Event<void()>& answer) {
    // The buttons go off before the answer is told, so a second tap cannot answer again.
    ButtonEnabler(false);
    UiSound::Play(AssetPaths::Audio::UI_Click);
    // Raised before the pop is requested, so the listeners run while this overlay has not yet
    // asked to leave its stack.
    answer.Raise();
    (void)OverlayActions::PopOwnView(*this, false);
}

} // namespace Zorvex::Project::UI
