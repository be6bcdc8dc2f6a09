/*
 * Brings the game scene to the home screen for the room-theme tests and records each theme
 * announcement. A test sets any preferences it needs, then calls Boot(), which fills the manager
 * pointer and starts the recording.
 */
#pragma once

#include "game/avatar/themes/AvatarRoomTheme.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/services/AvatarThemeEventArgs.h"
#include "tests/game/shell/ShellFixture.h"

#include <string>
#include <vector>

namespace ThemeTesting {

using namespace Zorvex::Project;

// The whole game scene, past the first run, settled on the home screen, with the room-theme
// manager of the composition root and every "AvatarThemeChanged" it raised.
class ThemeFixture : public ShellTesting::ShellFixture {
protected:
    // The order matters: the listener is added after Build() creates the event observer and before
    // the scene runs, so the announcement of the starting theme is caught too.
    void Boot() {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        root->EventObserver().Subscribe(std::string(EventConstants::AvatarThemeChanged),
                                        [this](const void* sender, const Zorvex::Tandrel::EventArgs* e) {
                                            const auto* args = dynamic_cast<const Zorvex::Vimble::Events::AvatarThemeEventArgs*>(e);
                                            // An event without a theme is recorded as Default.
                                            // Theme and sender are pushed together, so equal
                                            // indexes in the two lists belong to one event.
                                            announced.push_back(args && args->Theme ? args->Theme->ID : AvatarThemeID::Default);
                                            senders.push_back(sender);
                                        });
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        manager = AvatarThemeManager::Find();
        ASSERT_NE(manager, nullptr);
    }

    // Gives -1 when nothing is stored, which no theme id uses.
    int StoredTheme() const { return testScene->Prefs().GetInt("SelectedAvatarTheme", -1); }

    AvatarThemeManager* manager = nullptr;
    std::vector<AvatarThemeID> announced;
    std::vector<const void*> senders;
};

} // namespace ThemeTesting
