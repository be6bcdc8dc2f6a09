/*
 * Connects the avatar tile to its home button and to the avatar-updated event on the game
 * controller. Creation adds both listeners and destruction removes the same pair, so a new
 * listener needs a line in each. A tap on the button looks up the screen stack and pushes the
 * avatar screen onto it.
 */
#include "game/ui/items/AvatarGridControlItem.h"

#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"

#include <string>

namespace Zorvex::Project::UI::Controls {

namespace {
// Subscribing and unsubscribing both take their key from here, so they cannot drift apart.
std::string AvatarUpdated() { return std::string(EventConstants::AvatarUpdatedEvent); }
}

void AvatarGridControlItem::OnControlCreate() {
    ButtonGridControlItem::OnControlCreate();
    // Kept as a reference so that destruction unsubscribes from this same controller without
    // asking for the instance again.
    _gameController = GameController::Instance();
    if (Engine::Button* button = _homeButton.Get())
        button->OnClick().AddListener({this, &AvatarGridControlItem::OnHomeSelected});
    if (GameController* root = _gameController.Get())
        root->EventObserver().Subscribe(AvatarUpdated(), {this, &AvatarGridControlItem::UpdateAvatarEvent});
}

void AvatarGridControlItem::OnControlDestroy() {
    ButtonGridControlItem::OnControlDestroy();
    if (Engine::Button* button = _homeButton.Get())
        button->OnClick().RemoveListener({this, &AvatarGridControlItem::OnHomeSelected});
    // Once this is cleared, a fade that ends late finds no picture to activate.
    _avatarImage.Reset();
    if (GameController* root = _gameController.Get())
        root->EventObserver().Unsubscribe(AvatarUpdated(), {this, &AvatarGridControlItem::UpdateAvatarEvent});
}

// Needs the controller, its view manager, the screen stack and the template in turn; if one is
// absent, the tap does nothing.
void AvatarGridControlItem::OnHomeSelected() {
    GameController* root = _gameController.Get();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
    if (!screens) return;
    if (const Engine::TemplatePtr screen = root->GetAsset<Engine::Template>(AssetPaths::UI::AvatarScreen))
        screens->Push(screen);
}

void AvatarGridControlItem::OnAlphaFaded() {
    if (Engine::RawImage* image = _avatarImage.Get()) image->GetSceneObject().SetActive(true);
}

void AvatarGridControlItem::UpdateAvatarEvent(const void*, const Tandrel::EventArgs*) {}

void AvatarGridControlItem::UpdateAvatar(bool) {}

} // namespace Zorvex::Project::UI::Controls
