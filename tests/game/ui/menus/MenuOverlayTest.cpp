/*
 * Drives the side menu by taps and checks which screen or game follows, whether the menu closes,
 * and which selections are reported to analytics. A tap on a navigation item is resolved through
 * the item's data text, so several tests replace that text and keep tapping the same element.
 * Screen sections change the Screens stack, while game sections leave menu mode for GameMode. The
 * last tests cover the tools that appear only in a development build.
 */
#include "engine/ui/Button.h"
#include "framework/PrefsManager.h"
#include "game/ui/controls/GridControl.h"
#include "game/ui/menus/MenuOverlay.h"
#include "game/ui/menus/QaScreen.h"
#include "tests/game/ui/menus/MenusFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MenusTesting {
namespace {

using Zorvex::Project::UI::MenuOverlay;
namespace Controls = Zorvex::Project::UI::Controls;

class MenuOverlayTest : public MenusFixture {
protected:
    // Uses EXPECT because a fatal assert cannot be used in a function that returns a value; after
    // a failed push the caller receives null.
    MenuOverlay* OpenMenu() {
        MenuOverlay* menu = Open<MenuOverlay>(UIConstants::Overlays, AssetPaths::UI::MenuOverlay);
        EXPECT_NE(menu, nullptr);
        return menu;
    }

    // The "id" of every menu selection reported so far.
    std::vector<std::string> Selections() const {
        std::vector<std::string> ids;
        // at() throws if a selection was reported without an "id", which fails the test. Boot
        // clears the event client, so events from start-up are not included.
        for (const Call& call : Events(std::string(MenuOverlay::MenuSelectionAction))) ids.push_back(call.parameters.at("id"));
        return ids;
    }

};

TEST_F(MenuOverlayTest, NavigatesBetweenScreensAndClosesAsAPlayerTapsIt) {
    Boot(false);
    ASSERT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);

    // The menu is opened anew for each step, because choosing a screen closes it.
    OpenMenu();
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Team"));
    ASSERT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::FTUX::FTUXTeamSelectionScreen));
    EXPECT_TRUE(OverlaysEmpty());

    OpenMenu();
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Character"));
    ASSERT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::AvatarScreen));
    EXPECT_TRUE(OverlaysEmpty());

    OpenMenu();
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Home"));
    ASSERT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::MainMenuScreen));
    EXPECT_TRUE(OverlaysEmpty());

    // Home while home is shown only closes the menu: no fresh copy of the screen.
    journal.clear();
    OpenMenu();
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Home"));
    EXPECT_TRUE(OverlaysEmpty());
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
    EXPECT_EQ(journal, Journal{});

    OpenMenu();
    // Privacy leaves the menu open, which is why Close can still be tapped after it.
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/Privacy"));
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/Close"));
    EXPECT_TRUE(OverlaysEmpty());
    EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);

    // The ids come from the sections, not from the element names: the item called Character
    // reports "Avatar". Home is listed twice because a tap that merely closes the menu is reported
    // too, while Close adds nothing.
    EXPECT_EQ(Selections(), (std::vector<std::string>{"Team", "Avatar", "Home", "Home", "Privacy"}));
    EXPECT_FALSE(Scene().Service<Engine::Application>().IsQuitting());
}

// One section text, as written into the item, and the challenge type it must start.
struct GameCase {
    const char* data;
    ChallengeType type;
};

// Takes its parameter through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would bring in a second one.
class MenuOverlayGameTest : public MenuOverlayTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(MenuOverlayGameTest, AGameSectionStartsThatGameWithAGoalOfItsType) {
    Boot(false);
    MenuOverlay* menu = OpenMenu();
    // Any letter case names the section.
    menu->NavButtonGrid()->Item(5)->SetData(GetParam().data);
    // The element named Kicking is item 5, whose data was just replaced, so this same tap starts a
    // different game for each parameter.
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Kicking"));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    const GameMode* game = Current<GameMode>();
    EXPECT_EQ(game->Type(), GetParam().type);
    // Fatal, since the goal is dereferenced next. The goal's type is checked besides the mode's,
    // as the two are stored separately.
    ASSERT_NE(game->GoalData(), nullptr);
    EXPECT_EQ(game->GoalData()->assignedChallengeType, GetParam().type);
    // Read without waiting: by the time the game has settled the menu must already be gone.
    EXPECT_EQ(Stack(UIConstants::Overlays)->TopView(), nullptr);
    // Starting a game reports no menu selection, unlike opening a screen.
    EXPECT_TRUE(Selections().empty());
}

// Section names need not match the types: passing starts Throwing and rushing starts Running. The
// mixed capitals show that case is ignored.
INSTANTIATE_TEST_SUITE_P(Sections, MenuOverlayGameTest,
                         ::testing::Values(GameCase{"kicking", ChallengeType::Kicking}, GameCase{"PASSING", ChallengeType::Throwing},
                                           GameCase{"Rushing", ChallengeType::Running},
                                           GameCase{"throwingaccuracy", ChallengeType::ThrowingAccuracy},
                                           GameCase{"Interception", ChallengeType::Interception}));

TEST_F(MenuOverlayTest, ItemsWithoutATargetDoNothingAndTheMenuStays) {
    Boot(false);
    MenuOverlay* menu = OpenMenu();
    // Item 0 is the element named Home; its data is swapped on every pass while the tap stays the
    // same.
    Controls::GridControlItem* item = menu->NavButtonGrid()->Item(0);
    // The list mixes names that lead nowhere with the numbers 12 and -1, which must not be taken
    // for a section either.
    for (const char* data : {"Plenz", "Challenges", "Legendaries", "Arcade", "Nowhere", "", "12", "-1"}) {
        SCOPED_TRACE(data);
        item->SetData(data);
        ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Home"));
        // Thirty frames give a screen change or a game load time to show up, if one had been
        // started by mistake.
        testScene->Step(30);
        EXPECT_EQ(Stack(UIConstants::Overlays)->TopView(), menu);
        EXPECT_EQ(TopPath(UIConstants::Screens), AssetPaths::UI::MainMenuScreen);
        EXPECT_NE(Current<MenuMode>(), nullptr);
    }
    EXPECT_TRUE(Selections().empty());

    // Taps that did nothing leave the menu usable.
    item->SetData("Team");
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Home"));
    EXPECT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::FTUX::FTUXTeamSelectionScreen));
}

// A second tap on a game section before the game has covered the screen starts no second load.
TEST_F(MenuOverlayTest, ADoubleTapOnAGameSectionStartsOneGame) {
    Boot(false);
    MenuOverlay* menu = OpenMenu();
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Kicking"));
    // The second click goes straight to the handler, so it arrives at once and does not depend on
    // the menu still taking taps.
    menu->OnNavGridItemClicked(menu->NavButtonGrid()->Item(5));
    ASSERT_TRUE(RunUntilSettled<GameMode>("the game"));
    // Runs on after the game is ready, so that a second load would be seen in the counts below.
    testScene->Step(30);
    EXPECT_EQ(std::count(modes.begin(), modes.end(), "changed GameMode"), 1);
    EXPECT_EQ(std::count(modes.begin(), modes.end(), "ready GameMode"), 1);
}

// Wiping every preference and quitting is a developer's tool: a player's build has neither that
// button nor the QA screen's item, and even a developer confirms before anything is lost.
TEST_F(MenuOverlayTest, ClearingPreferencesIsADevelopersToolBehindAConfirm) {
    Boot(false);
    OpenMenu();
    // Input must be on before the check. While the menu is still opening nothing can be tapped,
    // and the loop below would pass for the wrong reason.
    ASSERT_TRUE(testScene->RunUntil([&] { return Stack(UIConstants::Overlays)->TopView()->InputEnabled(); }, 60, "menu input"));
    for (const char* path : {"QaSettings/ClearPrefs", "Side/NavGrid/Content/Settings"}) {
        SCOPED_TRACE(path);
        const Engine::SceneObject* element = Element(UIConstants::Overlays, path);
        // Either way of withholding the item will do: it may be absent, or present but out of
        // reach of a tap.
        EXPECT_TRUE(element == nullptr || !ui.Tappable(*element));
    }
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/Close"));
    ASSERT_TRUE(OverlaysEmpty());

    // Switched only after the first menu has closed; the menu opened next picks up the new
    // setting.
    Scene().Service<Engine::Application>().SetDevelopmentBuild(true);
    // A marker: it must outlive No and be gone after Yes.
    Prefs().SetInt("Kept", 7);
    OpenMenu();
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "QaSettings/ClearPrefs"));
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "ClearPrefsConfirm/Box/No"));
    // Gives the closed confirm box two frames to disappear.
    testScene->Step(2);
    EXPECT_EQ(Element(UIConstants::Overlays, "ClearPrefsConfirm"), nullptr);
    EXPECT_EQ(Prefs().GetInt("Kept", 0), 7);
    EXPECT_FALSE(Scene().Service<Engine::Application>().IsQuitting());

    // After No the button must work again, and this time Yes both wipes the preferences and asks
    // the application to quit.
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "QaSettings/ClearPrefs"));
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "ClearPrefsConfirm/Box/Yes"));
    EXPECT_FALSE(Prefs().HasKey("Kept"));
    EXPECT_TRUE(Scene().Service<Engine::Application>().IsQuitting());
}

TEST_F(MenuOverlayTest, TheSettingsSectionOpensTheQaScreenInADevelopmentBuildAndReportsNothing) {
    // A development build is needed, as a player's menu does not offer the Settings item.
    Boot(true);
    OpenMenu();
    ASSERT_TRUE(TapIn(UIConstants::Overlays, "Side/NavGrid/Content/Settings"));
    ASSERT_TRUE(RunUntilTop(UIConstants::Screens, AssetPaths::UI::QaScreen));
    EXPECT_TRUE(OverlaysEmpty());
    EXPECT_TRUE(Selections().empty());
}

} // namespace
} // namespace MenusTesting
