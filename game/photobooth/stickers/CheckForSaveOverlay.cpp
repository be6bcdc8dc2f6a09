/*
 * Handles the two answers to the leave-without-saving question. The first tap on either button
 * settles it: the overlay is popped and an exit event is sent with "quit" True or False, and after
 * a confirm a new start screen is pushed as well. The sticker screen reads the answered state to
 * decide whether its home button may open another overlay.
 */
#include "game/photobooth/stickers/CheckForSaveOverlay.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"

#include <string>

namespace Zorvex::Project {

namespace {

// Gives null while there is no GameController or no view manager, so both click handlers test the
// result before using it.
Tandrel::IViewStack* StackNamed(std::string_view name) {
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    return views ? (*views)[name] : nullptr;
}

void SendExit(bool quit) {
    // "quit" tells whether the player left the editor.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(Actions::Photobooth_Event_Photobooth_Exit), "quit", quit ? "True" : "False");
}

} // namespace

void CheckForSaveOverlay::SetParts(const Parts& parts) {
    _confirmButton = parts.confirmButton;
    _cancelButton = parts.cancelButton;
}

void CheckForSaveOverlay::OnViewCreate() {
    if (Engine::Button* b = _confirmButton.Get()) b->OnClick().AddListener({this, &CheckForSaveOverlay::OnClickConfirm});
    if (Engine::Button* b = _cancelButton.Get()) b->OnClick().AddListener({this, &CheckForSaveOverlay::OnClickCancel});
}

void CheckForSaveOverlay::OnViewDestroy() {
    if (Engine::Button* b = _confirmButton.Get()) b->OnClick().RemoveListener({this, &CheckForSaveOverlay::OnClickConfirm});
    if (Engine::Button* b = _cancelButton.Get()) b->OnClick().RemoveListener({this, &CheckForSaveOverlay::OnClickCancel});
}

void CheckForSaveOverlay::OnClickConfirm() {
    if (_answered) return;
    // Set before anything else, so a second tap, on this button or the other, cannot pop another
    // overlay or send a second exit event.
    _answered = true;
    if (Tandrel::IViewStack* overlays = StackNamed(UIConstants::Overlays)) overlays->Pop(true);
    SendExit(true);
    const GameController* root = GameController::Instance();
    Tandrel::IViewStack* screens = StackNamed(UIConstants::Screens);
    const Engine::TemplatePtr start = root ? root->GetAsset<Engine::Template>(AssetPaths::UI::PhotoboothScreen) : nullptr;
    if (!screens || !start) {
        // The overlay is popped by now, so all that remains to do here is log.
        Engine::Log::Warning("[CheckForSaveOverlay]OnClickConfirm- No start screen to go back to.");
        return;
    }
    // A new start screen replaces the editor; nothing is saved.
    screens->Push(start);
}

void CheckForSaveOverlay::OnClickCancel() {
    if (_answered) return;
    _answered = true;
    SendExit(false);
    if (Tandrel::IViewStack* overlays = StackNamed(UIConstants::Overlays)) overlays->Pop(true);
}

} // namespace Zorvex::Project
