/*
 * Checks the tile size, the toggles and the stored team of the team selection. The first test
 * instantiates the screen alone from a wrapped template, while the others boot the game, tap tiles
 * and read User_Team and the recorded events. A tap stores the team at once, so a screen left
 * without confirmation has to put the earlier one back.
 */
#include "engine/input/Input.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/Mode.h"
#include "tests/game/avatar/firstrun/FirstRunFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace FirstRunTesting {
namespace {

class TeamSelectionTest : public FirstRunFixture {
protected:
    // Gives null when the tile is missing or inactive, or has no Toggle, since Element returns
    // active objects only.
    Engine::Toggle* ToggleOf(const std::string& abbreviation) const {
        Engine::SceneObject* toggle = Element("TeamToggleGroup/TeamTile" + abbreviation + "/Toggle");
        return toggle ? toggle->GetComponent<Engine::Toggle>() : nullptr;
    }
};

// The grid's cells are square, a sixth of its height, whatever height the template gives it.
TEST_F(TeamSelectionTest, TheTilesAreASixthOfTheGridsHeight) {
    // The expected cells are 900 / 6 = 150 and 1200 / 6 = 200.
    for (const float height : {900.0f, 1200.0f}) {
        SCOPED_TRACE(height);
        // Wrapping the builder sets the grid's height before the finished screen is handed back,
        // so the step below already works with the new size. The lambda copies the height because
        // the template stores it.
        Engine::SceneObject& screen = *Scene().Instantiate(std::make_shared<const Engine::Template>(Engine::Template{
            "TallGrid", [height](Engine::Scene& s) -> Engine::SceneObject& {
                Engine::SceneObject& root = FirstRunBuilders::BuildFTUXTeamSelectionScreen(s);
                dynamic_cast<Engine::RectTransform&>(root.GetTransform().Find("TeamToggleGroup")->GetSceneObject().GetTransform())
                    .SetSizeDelta({height, height});
                return root;
            }}));
        testScene->Step();
        const auto* grid = screen.GetTransform().Find("TeamToggleGroup")->GetSceneObject().GetComponent<Engine::GridLayoutGroup>();
        EXPECT_EQ(grid->CellSize(), glm::vec2(height / 6.0f));
        // Removed before the next height, so only one such screen exists at a time.
        Scene().DestroyImmediate(&screen);
    }
}

TEST_F(TeamSelectionTest, TheChosenTileCannotBeSwitchedOffByTappingItAgain) {
    Boot(false, false);
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen));
    ASSERT_TRUE(TapTeam("AMB"));
    const glm::vec2 centre = TestSupport::UiDriver::Centre(*Element("TeamToggleGroup/TeamTileAMB/Toggle"));
    // Began in one frame and Ended in a later one, at the same point, make up a tap.
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Began, centre);
    testScene->Step();
    testScene->Input().InjectTouch(0, Engine::TouchPhase::Ended, centre);
    testScene->Step(2);
    EXPECT_TRUE(ToggleOf("AMB")->IsOn());
    EXPECT_EQ(Prefs().GetString("User_Team", ""), "AMB");
    // Tapping the chosen team again must not record a second selection.
    EXPECT_EQ(Events("Event_FTUX_TeamSelect", Kind::Event).size(), 1u);
    // Another team can still be chosen, and that does switch the first tile off.
    ASSERT_TRUE(TapTeam("BKW"));
    EXPECT_FALSE(ToggleOf("AMB")->IsOn());
    EXPECT_TRUE(ToggleOf("BKW")->IsOn());
}

// Gone without a confirmation (the menu loads another screen), the screen puts back the team it
// opened with.
TEST_F(TeamSelectionTest, AScreenLeftUnconfirmedRestoresTheTeamItOpenedWith) {
    Prefs().SetString("User_Team", "AMB");
    Boot(true, true);
    // With both flags set the menu does not open the team selection by itself, so the running mode
    // is asked for it.
    root->ModeManager()->CurrentMode()->LoadAssets(std::vector<std::any>{MenuState::TeamSelect});
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::FTUX::FTUXTeamSelectionScreen));
    ASSERT_TRUE(TapTeam("BKW"));
    // The new team is already stored before any confirmation, which is why leaving has to undo it.
    EXPECT_EQ(Prefs().GetString("User_Team", ""), "BKW");
    root->ModeManager()->CurrentMode()->LoadAssets(std::vector<std::any>{MenuState::Default});
    ASSERT_TRUE(RunUntilTop(AssetPaths::UI::MainMenuScreen));
    EXPECT_EQ(Prefs().GetString("User_Team", ""), "AMB");
}

} // namespace
} // namespace FirstRunTesting
