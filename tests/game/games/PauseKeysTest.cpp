#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/controller/ChallengeController.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/ui/flow/GamePauseOverlay.h"
#include "tests/game/games/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace GameTesting;

namespace {

struct PauseKeyCase {
    const char* name;
    ChallengeType game;
    const char* button;  // the input button the key holds: Escape and B "Cancel", P and Start "Pause"
};

class PauseKeysTest : public GameFixture, public ::testing::WithParamInterface<PauseKeyCase> {
protected:
    BaseGameOverlayView* Hud() const {
        const ChallengeController* game = Controller<ChallengeController>();
        return game ? game->gameOverlay() : nullptr;
    }
    // The key pressed for one frame, as the window writes it.
    void Press(const std::string& button) {
        testScene->Input().SetButton(button, true);
        testScene->Step();
        testScene->Input().SetButton(button, false);
        testScene->Step(2);
    }
};

// In a game the key pauses as the pause button does, and on the pause screen it plays on.
TEST_P(PauseKeysTest, PausesTheGameAndPlaysOnAgain) {
    const PauseKeyCase& c = GetParam();
    ASSERT_TRUE(Play(Goal(c.game, GoalType::Attempts, 3, 1000)));
    // The pause button comes in with the HUD once the intro has run.
    ASSERT_TRUE(testScene->RunUntil(
        [this] {
            Engine::Button* pause = Hud() ? Hud()->PauseButton() : nullptr;
            return pause && pause->IsInteractable() && ui.Tappable(pause->GetSceneObject());
        },
        1800, "the pause button"));
    testScene->Step(30);  // its slide in

    Press(c.button);
    ASSERT_NE(Hud()->PauseMenu(), nullptr) << "the key did not pause the game";
    EXPECT_TRUE(Hud()->IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    testScene->Step(60);  // the menu opens (on unscaled time)

    Press(c.button);
    EXPECT_FALSE(Hud()->IsPaused()) << "the key did not play on";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(testScene->RunUntil([this] { return Stack(UIConstants::Modals)->TopView() == nullptr; }, 120,
                                    "the pause menu gone"));
    EXPECT_TRUE(Hud()->PauseButton()->IsInteractable());

    // And it pauses again.
    Press(c.button);
    EXPECT_TRUE(Hud()->IsPaused());
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeysTest,
                         ::testing::Values(PauseKeyCase{"EscapeInRunning", ChallengeType::Running, "Cancel"},
                                           PauseKeyCase{"PInRunning", ChallengeType::Running, "Pause"},
                                           PauseKeyCase{"EscapeInThrowing", ChallengeType::Throwing, "Cancel"},
                                           PauseKeyCase{"PInThrowing", ChallengeType::Throwing, "Pause"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
