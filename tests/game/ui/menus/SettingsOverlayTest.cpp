/*
 * Boots the menu, opens the settings overlay and checks what its switches and buttons leave
 * behind: channel mute flags, stored preferences, shown icons, analytics events and the menu
 * state. Three tests act through taps on the overlay stack, while the last calls the overlay's
 * handlers directly. Leaving the overlay is observed in two ways: the OnNavigateAway callback
 * fills the `navigations` field, and the "Screen_Settings" events are read back by
 * `Navigations()`. A test has to boot first, since the overlay is reached through `root`.
 */
#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "game/ui/menus/SettingsOverlay.h"
#include "tests/game/ui/menus/MenusFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MenusTesting {
namespace {

using Zorvex::Project::UI::SettingsOverlay;

class SettingsOverlayTest : public MenusFixture {
protected:
    // Subscribes to OnNavigateAway on every call, so names from several openings in one test pile
    // up in `navigations` in order. A failed cast is reported here and returned as null, which
    // callers must assert on before going further.
    SettingsOverlay* OpenSettings() {
        auto* overlay = dynamic_cast<SettingsOverlay*>(root->GetSettingsOverlay());
        EXPECT_NE(overlay, nullptr);
        if (overlay) overlay->OnNavigateAway += [this](const std::string& where) { navigations.push_back(where); };
        return overlay;
    }

    // Whether every player of the channel is muted (false for a channel without players).
    bool ChannelMuted(std::string_view channel) const {
        const auto* pool = root->AudioManager()->FindChannel(channel);
        // std::all_of is true for an empty range, so without this check a channel with no players
        // would count as muted.
        if (!pool || pool->audioSources.empty()) return false;
        return std::all_of(pool->audioSources.begin(), pool->audioSources.end(),
                           [](const auto& source) { return source && source->Mute(); });
    }

    // An element that is missing and one that is hidden both give false here if Element skips
    // hidden ones, so the path has to be right for a false result to mean anything.
    bool Shown(const std::string& path) const { return Element(UIConstants::Overlays, path) != nullptr; }

    // The "enabled" values sent with an action.
    std::vector<std::string> Enabled(std::string_view action) const {
        // Values keep the order of sending. The lookup with at() throws when an event lacks
        // "enabled", so an incomplete event fails the test instead of being skipped.
        std::vector<std::string> values;
        for (const Call& call : Events(std::string(action))) values.push_back(call.parameters.at("enabled"));
        return values;
    }
    std::vector<std::string> Navigations() const {
        std::vector<std::string> values;
        // A timed event is logged at its start and at its end, and only the end is asked for
        // "navigation"; reading it from a start that lacks the key would throw.
        for (const Call& call : Events("Screen_Settings"))
            if (call.kind == Kind::EndTimedEvent) values.push_back(call.parameters.at("navigation"));
        return values;
    }


    std::vector<std::string> navigations;
};

TEST_F(SettingsOverlayTest, TheSwitchesMuteTheChannelsStoreTheFlagsAndShowTheState) {
    Boot(false);
    SettingsOverlay* overlay = OpenSettings();
    ASSERT_NE(overlay, nullptr);
    const std::string panel = "Panel/";
    testScene->Step();
    EXPECT_TRUE(Shown(panel + "MusicToggle/On"));
    EXPECT_FALSE(Shown(panel + "MusicToggle/Off"));

    ASSERT_TRUE(TapIn(UIConstants::Overlays, panel + "MusicToggle"));
    // The fallback of -1 separates a flag that was never stored from one stored as 0.
    EXPECT_EQ(Prefs().GetInt("Music.muted", -1), 1);
    EXPECT_TRUE(ChannelMuted("Music"));
    EXPECT_FALSE(ChannelMuted("SFX"));
    EXPECT_TRUE(Shown(panel + "MusicToggle/Off"));
    EXPECT_FALSE(Shown(panel + "MusicToggle/On"));
    EXPECT_EQ(Element(UIConstants::Overlays, panel + "MusicIcon")->GetComponent<Engine::Image>()->GetColor(), overlay->ICON_TOGGLE_OFF_COLOUR);

    ASSERT_TRUE(TapIn(UIConstants::Overlays, panel + "MusicToggle"));
    EXPECT_EQ(Prefs().GetInt("Music.muted", -1), 0);
    EXPECT_FALSE(ChannelMuted("Music"));
    EXPECT_EQ(Element(UIConstants::Overlays, panel + "MusicIcon")->GetComponent<Engine::Image>()->GetColor(), overlay->ICON_TOGGLE_ON_COLOUR);

    // One switch drives two channels: both SFX and VO must be stored and muted, while Music,
    // unmuted just before, has to stay audible.
    ASSERT_TRUE(TapIn(UIConstants::Overlays, panel + "SoundToggle"));
    EXPECT_EQ(Prefs().GetInt("SFX.muted", -1), 1);
    EXPECT_EQ(Prefs().GetInt("VO.muted", -1), 1);
    EXPECT_TRUE(ChannelMuted("SFX"));
    EXPECT_TRUE(ChannelMuted("VO"));
    EXPECT_FALSE(ChannelMuted("Music"));
    EXPECT_TRUE(Shown(panel + "SoundIconOff"));
    EXPECT_FALSE(Shown(panel + "SoundIconOn"));
    EXPECT_TRUE(Shown(panel + "SoundToggle/Off"));
    ASSERT_TRUE(TapIn(UIConstants::Overlays, panel + "SoundToggle"));
    EXPECT_EQ(Prefs().GetInt("SFX.muted", -1), 0);
    EXPECT_FALSE(ChannelMuted("VO"));

    // The value tells whether sound is on after the tap, the reverse of the muted flag: the first
    // tap stores 1 and sends "false", the second stores 0 and sends "true".
    EXPECT_EQ(Enabled("Event_Settings_Music"), (std::vector<std::string>{"false", "true"}));
    EXPECT_EQ(Enabled("Event_Settings_SFX"), (std::vector<std::string>{"false", "true"}));

    ASSERT_TRUE(TapIn(UIConstants::Overlays, panel + "Close"));
    EXPECT_TRUE(OverlaysEmpty());
    EXPECT_EQ(Navigations(), (std::vector<std::string>{"close"}));
    // Plain closing ends the timed event with "close" but does not count as navigating away, so
    // the callback must stay silent.
    EXPECT_TRUE(navigations.empty());
    ASSERT_EQ(Events("Screen_Settings").size(), 2u);
    EXPECT_EQ(Events("Screen_Settings").front().kind, Kind::StartTimedEvent);
}

TEST_F(SettingsOverlayTest, OpensShowingTheStoredMutedMusic) {
    // Stored ahead of the boot, so that the menu starts up with music already muted.
    Prefs().SetInt("Music.muted", 1);
    Boot(false);
    SettingsOverlay* overlay = OpenSettings();
    ASSERT_NE(overlay, nullptr);
    testScene->Step();
    EXPECT_TRUE(overlay->MusicMuted());
    EXPECT_FALSE(overlay->SfxMuted());
    EXPECT_EQ(Element(UIConstants::Overlays, "Panel/MusicIcon")->GetComponent<Engine::Image>()->GetColor(),
              overlay->ICON_TOGGLE_OFF_COLOUR);
    EXPECT_TRUE(Shown("Panel/MusicToggle/Off"));
    EXPECT_TRUE(Shown("Panel/SoundToggle/On"));
}

TEST_F(SettingsOverlayTest, TheRoomAndTeamButtonsChangeTheMenuStateUnlessTheRoomIsShown) {
    Boot(false);
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/CharacterSelect"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the room"));
    EXPECT_EQ(Current<MenuMode>()->State(), MenuState::MyRoom);
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::AvatarScreen);
    EXPECT_TRUE(OverlaysEmpty());

    // Already in the room: the button only closes the overlay.
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/CharacterSelect"));
    EXPECT_TRUE(OverlaysEmpty());
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::AvatarScreen);

    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Panel/TeamSelect"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the team selection"));
    EXPECT_EQ(Current<MenuMode>()->State(), MenuState::TeamSelect);
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::FTUX::FTUXTeamSelectionScreen);

    // Three buttons were tapped but two entries are expected in both lists, because the tap made
    // while already in the room reports no navigation. The callback and the event use different
    // words for the same destination.
    EXPECT_EQ(navigations, (std::vector<std::string>{"character_select", "team_select"}));
    EXPECT_EQ(Navigations(), (std::vector<std::string>{"avatar", "team"}));
}

TEST_F(SettingsOverlayTest, TapsWhileInputIsOffOnlyClick) {
    Boot(false);
    SettingsOverlay* overlay = OpenSettings();
    ASSERT_NE(overlay, nullptr);
    // Waits up to 60 frames for input to come on, so that the refusals below stem from the
    // explicit switch-off and not from an overlay still opening.
    ASSERT_TRUE(testScene->RunUntil([&] { return overlay->InputEnabled(); }, 60, "input"));
    overlay->SetInputEnabled(false);
    // Calling the handlers directly gets past the tap driver, which leaves the overlay's own input
    // check as the thing under test.
    overlay->ToggleMusic();
    overlay->ToggleSound();
    overlay->TeamSelectButtonPressed();
    overlay->CloseButtonPressed();
    EXPECT_FALSE(overlay->MusicMuted());
    // Here the fallback is 0, so a flag never written and one written as unmuted both pass.
    EXPECT_EQ(Prefs().GetInt("Music.muted", 0), 0);
    EXPECT_EQ(Stack(UIConstants::Overlays)->TopView(), overlay);
    EXPECT_EQ(Current<MenuMode>()->State(), MenuState::Default);
    EXPECT_TRUE(navigations.empty());
}

} // namespace
} // namespace MenusTesting
