/*
 * Turns three answers into stored preferences and then closes the overlay. Creation hooks one
 * handler per button and destruction removes the same ones. Each handler ignores a press while the
 * view is closing; otherwise it stores its value first and pops the view last.
 */
#include "game/ui/overlays/RateMeOverlay.h"

#include "engine/core/Scene.h"
#include "engine/platform/BuildSettings.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/ui/UiSound.h"
#include "game/ui/overlays/OverlayActions.h"

namespace Zorvex::Project::UI {

void RateMeOverlay::SetParts(Engine::Button* rateButton, Engine::Button* laterButton, Engine::Button* cancelButton) {
    _rateButton = rateButton;
    _laterButton = laterButton;
    _cancelButton = cancelButton;
}

void RateMeOverlay::OnViewCreate() {
    if (Engine::Button* b = _rateButton.Get()) b->OnClick().AddListener({this, &RateMeOverlay::OnRateButtonClicked});
    if (Engine::Button* b = _laterButton.Get()) b->OnClick().AddListener({this, &RateMeOverlay::OnLaterButtonClicked});
    if (Engine::Button* b = _cancelButton.Get()) b->OnClick().AddListener({this, &RateMeOverlay::OnCancelButtonClicked});
}

void RateMeOverlay::OnViewDestroy() {
    if (Engine::Button* b = _rateButton.Get()) b->OnClick().RemoveListener({this, &RateMeOverlay::OnRateButtonClicked});
    if (Engine::Button* b = _laterButton.Get()) b->OnClick().RemoveListener({this, &RateMeOverlay::OnLaterButtonClicked});
    if (Engine::Button* b = _cancelButton.Get())
        b->OnClick().RemoveListener({this, &RateMeOverlay::OnCancelButtonClicked});
}

// A tap while the overlay is already leaving would answer a second time.
void RateMeOverlay::OnRateButtonClicked() {
    if (IsClosing()) return;
    // Without build settings the link is an empty view, which OpenLink logs and turns down; the
    // answer is stored either way.
    const Engine::BuildSettings* settings = GetScene().FindService<Engine::BuildSettings>();
    (void)OverlayActions::OpenLink("store", settings ? std::string_view(settings->storeLink) : std::string_view());
    OverlayActions::StoreInt(UserDefines::OtherKeys::ShowRateMe, 0);
    (void)OverlayActions::PopOwnView(*this, false);
}

void RateMeOverlay::OnLaterButtonClicked() {
    if (IsClosing()) return;
    // ShowRateMe stays as it is here; PracticesDone goes back to 0 instead, which sets this answer
    // apart from the two others.
    OverlayActions::StoreInt(UserDefines::OtherKeys::PracticesDone, 0);
    (void)OverlayActions::PopOwnView(*this, false);
}

void RateMeOverlay::OnCancelButtonClicked() {
    if (IsClosing()) return;
    UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    // The same value as after rating, so both answers leave the same mark in the store.
    OverlayActions::StoreInt(UserDefines::OtherKeys::ShowRateMe, 0);
    (void)OverlayActions::PopOwnView(*this, false);
}

} // namespace Zorvex::Project::UI
