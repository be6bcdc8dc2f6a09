#include "game/avatar/firstrun/FTUXColorText.h"
#include "game/data/constants/UserDefines.h"
#include "tests/game/avatar/firstrun/FirstRunFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FirstRunTesting {
namespace {

using Zorvex::Project::FTUXColorText;
using Zorvex::Project::UserDefines;

class FirstRunTest : public FirstRunFixture {};

// A new player goes through both screens as a child would: a team tile, select, the boy, a skin
// swatch, a hair swatch, continue; the game lands on the home screen with the whole look stored.
TEST_F(FirstRunTest, AFreshProfileChoosesTeamAndLookAndLandsOnTheHomeScreen) {
    Boot(false, false);
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen));
    EXPECT_EQ(Element("SelectButton"), nullptr) << "no team yet, nothing to select";
    EXPECT_EQ(Element("Close"), nullptr) << "a new player cannot leave the first run";

    ASSERT_TRUE(TapTeam("BKW"));
    ASSERT_TRUE(TapTeam("AMB"));
    EXPECT_EQ(Prefs().GetString("User_Team", ""), "AMB");
    EXPECT_EQ(Element("Title")->GetComponent<Engine::Text>()->GetText(), "AMBERMOOR THUNDERTUSKS");
    EXPECT_EQ(Values("Event_FTUX_TeamSelect", Kind::Event, "team"), (std::vector<std::string>{"Sparkwings", "Thundertusks"}));
    ASSERT_TRUE(TapIn("SelectButton"));

    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::FTUX::FTUXGenderSelectionScreen));
    ASSERT_TRUE(TapIn("Characters/Boy"));
    ASSERT_TRUE(TapSwatch(true, 4));
    ASSERT_TRUE(TapSwatch(false, 1));
    ASSERT_TRUE(TapIn("Continue"));
    ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen", 240));
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);

    EXPECT_EQ(Prefs().GetString("User_Team", ""), "AMB");
    EXPECT_EQ(Prefs().GetInt("User_Gender", -1), static_cast<int>(UserDefines::Gender::Boy));
    EXPECT_EQ(Prefs().GetInt("__cftux", 0), 1);
    EXPECT_EQ(Prefs().GetInt("__cftuxNew", 0), 1);
    EXPECT_EQ(Prefs().GetString("Avatar_Costume", ""), "Generic_Boy");
    EXPECT_EQ(Prefs().GetString("Avatar_SkinTone", ""), "#E7AB6DFF");
    EXPECT_EQ(Prefs().GetString("Avatar_HairColor", ""), "#E5A446FF");
    EXPECT_EQ(Events("Event_FTUX_Complete", Kind::EndTimedEvent).size(), 1u);
    EXPECT_EQ(Values("Event_FTUX_SkinToneConfirm", Kind::EndTimedEvent, "navigation"), (std::vector<std::string>{"confirm_5"}));
    EXPECT_EQ(Values("Event_FTUX_HairToneConfirm", Kind::EndTimedEvent, "navigation"), (std::vector<std::string>{"confirm_2"}));
    // Pushed once and closed once: a second close of the team screen would end its timed event twice.
    EXPECT_EQ(CountOf("Event_FTUX_TeamConfirm"), 2u) << "started once and ended once";
    EXPECT_EQ(Values("Event_FTUX_TeamConfirm", Kind::EndTimedEvent, "team"), (std::vector<std::string>{"Thundertusks"}));
}

struct ReturningCase {
    const char* name;
    std::vector<std::string> picks;
    const char* button;
    const char* team;
    bool keepsGameIndex;
    size_t teamChanges;  // "Event_TeamSelect" actions: one per change of team, the way back included
};

class ReturningPlayerTest : public FirstRunFixture, public ::testing::WithParamInterface<ReturningCase> {};

// A returning player opens the team selection from the settings and picks teams; close undoes the
// picks, select keeps the last one and forgets the game in progress only when the team changed.
// Either way the home screen comes back.
TEST_P(ReturningPlayerTest, ChangesTeamFromTheSettingsOrClosesWithoutChanging) {
    const ReturningCase& c = GetParam();
    Prefs().SetString("User_Team", "AMB");
    Prefs().SetInt("CurrentGameIndex", 4);
    Boot(true, true);
    ASSERT_NE(root->GetSettingsOverlay(), nullptr);
    ASSERT_TRUE(TapIn("Panel/TeamSelect", UIConstants::Overlays));
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen));
    EXPECT_NE(Element("Close"), nullptr);
    EXPECT_EQ(Element("Title")->GetComponent<Engine::Text>()->GetText(), "AMBERMOOR THUNDERTUSKS");

    for (const std::string& team : c.picks) {
        ASSERT_TRUE(TapTeam(team));
        EXPECT_EQ(Prefs().GetString("User_Team", ""), team);
    }
    ASSERT_TRUE(TapIn(c.button));
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::MainMenuScreen));
    EXPECT_EQ(Prefs().GetString("User_Team", ""), c.team);
    EXPECT_EQ(Prefs().HasKey("CurrentGameIndex"), c.keepsGameIndex);
    EXPECT_EQ(Events("Event_TeamSelect", Kind::Event).size(), c.teamChanges);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ReturningPlayerTest,
    ::testing::Values(ReturningCase{"CloseAfterAPick", {"BKW"}, "Close", "AMB", true, 2},
                      ReturningCase{"SelectAnotherTeam", {"BKW"}, "SelectButton", "BKW", false, 1},
                      ReturningCase{"SelectTheSameTeamAgain", {"BKW", "AMB"}, "SelectButton", "AMB", true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace FirstRunTesting
