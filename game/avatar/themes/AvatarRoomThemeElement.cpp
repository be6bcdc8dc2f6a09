/*
 * Connects a room element to theme changes for as long as it lives. OnStart subscribes to the
 * root's event hub and then passes on the current theme, so an element created after a change
 * still catches up. Later changes arrive through RecievedThemeChange, and both ways end in the
 * virtual OnThemeChanged.
 */
#include "game/avatar/themes/AvatarRoomThemeElement.h"

#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/services/AvatarThemeEventArgs.h"
#include "game/shell/GameController.h"

#include <string>

namespace Zorvex::Project {

namespace {

std::string ThemeChangedKey() { return std::string(EventConstants::AvatarThemeChanged); }

} // namespace

void AvatarRoomThemeElement::OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& /*newTheme*/) {}

void AvatarRoomThemeElement::RecievedThemeChange(const void* /*sender*/, const Tandrel::EventArgs* e) {
    // The cast gives null for a null argument or one of another type, so one test covers both.
    const auto* args = dynamic_cast<const Vimble::Events::AvatarThemeEventArgs*>(e);
    if (args && args->Theme) OnThemeChanged(args->Theme);
}

void AvatarRoomThemeElement::OnStart() {
    GameController* root = GameController::Instance();
    // Without a root the element stays unsubscribed, and OnDestroy then finds nothing to undo.
    if (!root) return;
    _root = root;
    root->EventObserver().Subscribe(ThemeChangedKey(), {this, &AvatarRoomThemeElement::RecievedThemeChange});
    if (const AvatarThemeManager* manager = dynamic_cast<const AvatarThemeManager*>(root->AvatarThemeManager())) {
        if (const auto& theme = manager->CurrentTheme()) OnThemeChanged(theme);
    }
}

void AvatarRoomThemeElement::OnDestroy() {
    // The hub goes with the root; a root already gone has nobody left to call us.
    if (GameController* root = _root.Get())
        root->EventObserver().Unsubscribe(ThemeChangedKey(), {this, &AvatarRoomThemeElement::RecievedThemeChange});
    _root.Reset();
}

} // namespace Zorvex::Project
