// The keyboard in the real game's window: Escape and P pause a game and play on from the pause
// screen, and Escape presses BACK on the look selection.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapProbe.h"
#include "engine/ui/Toggle.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/firstrun/FTUXGenderSelectionScreen.h"
#include "game/avatar/firstrun/FTUXTeamSelectionScreen.h"
#include "game/core/controller/ChallengeController.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameStartup.h"
#include "tests/engine/window/GameWindowFixture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

class KeysInWindow : public WindowTesting::GameWindowTest {
protected:
    // A key pressed and let go, as a player taps it.
    void Key(SDL_Scancode code) {
        // Press and release each get their own frame, so the game sees the key held for one frame
        // before it goes up. Pushed together, both would arrive in the same frame. The step after
        // the loop gives the game one more frame to react.
        for (const bool down : {true, false}) {
            // Zeroing the whole event also leaves its repeat field at 0, which marks a fresh press
            // rather than keyboard auto-repeat.
            SDL_Event event{};
            event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            event.key.keysym.scancode = code;
            event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
            scene->Step();
        }
        scene->Step();
    }
    // Looked up anew on each call, because the overlay belongs to the current game. The result is
    // null while another mode runs or the controller is not a challenge, so waiting code has to
    // test it.
    BaseGameOverlayView* Hud() const {
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        auto* game = mode ? dynamic_cast<ChallengeController*>(mode->Controller()) : nullptr;
        return game ? game->gameOverlay() : nullptr;
    }
    // Each link may still be absent during startup, and each gives null, so this can be polled
    // from the first frame.
    Zorvex::Tandrel::View* TopScreen() const {
        Zorvex::Tandrel::ViewStackManager* views = GameController::Instance() ? GameController::Instance()->ViewManager() : nullptr;
        Zorvex::Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
        return screens ? screens->TopView() : nullptr;
    }
};

// Each key is pressed twice: the first press must pause and the second must resume. The second key
// starts from the state the first one left, so a resume that only half works also fails the next
// round.
TEST_P(KeysInWindow, EscapeAndPPauseAGameAndPlayOn) {
    ASSERT_TRUE(RunUntil([this] { return MenuSettled(); }));
    scene->FindService<PrefsStore>()->SetInt("Running", 1);  // the how-to-play pictures were seen
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->assignedChallengeType = ChallengeType::Running;
    goal->goalType = GoalType::Attempts;
    goal->attemptAmount = 3;
    goal->goalAmount = 1000;
    GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Running});
    ASSERT_TRUE(RunUntil(
        [this] {
            // A button that exists is not enough. It must accept input and be reachable by a tap,
            // which rules out a moment when something still covers it.
            Button* pause = Hud() ? Hud()->PauseButton() : nullptr;
            return pause && pause->IsInteractable() && TapProbe::Reaches(*scene, pause->GetSceneObject());
        },
        1800));
    scene->RunFrames(30);

    for (const SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P}) {
        const std::string name = SDL_GetScancodeName(key);
        Key(key);
        EXPECT_TRUE(Hud()->IsPaused()) << name << " does not pause";
        EXPECT_EQ(Time::TimeScale(), 0.0f) << name;
        // These are frames, not game time: with the time scale at 0 the game stands still while
        // the pause screen goes on running.
        scene->RunFrames(60);
        Key(key);
        EXPECT_FALSE(Hud()->IsPaused()) << name << " does not play on";
        scene->RunFrames(60);
        // The paused flag is checked right after the key, but the time scale only after 60 more
        // frames, which leaves room for a delayed return to full speed.
        EXPECT_EQ(Time::TimeScale(), 1.0f) << name;
    }
}

TEST_P(KeysInWindow, EscapeOnTheLookSelectionPressesBack) {
    // The stored values are changed before this test runs its first frame, so that startup leads
    // to the team selection.
    scene->FindService<PrefsStore>()->DeleteKey("__cftux");
    scene->FindService<PrefsStore>()->DeleteKey("__cftuxNew");
    scene->FindService<PrefsStore>()->SetString("User_Team", "AMB");
    // Past the team selection: its select button leads on to the look selection.
    ASSERT_TRUE(RunUntil([this] {
        auto* teams = dynamic_cast<FTUXTeamSelectionScreen*>(TopScreen());
        return teams && teams->InputEnabled() && MenuSettled();
    }));
    // The cast needs no null check, as the wait above ended with this screen on top and no frame
    // has run since.
    dynamic_cast<FTUXTeamSelectionScreen*>(TopScreen())->OnSelectButtonClicked();
    ASSERT_TRUE(RunUntil([this] {
        auto* look = dynamic_cast<FTUXGenderSelectionScreen*>(TopScreen());
        return look && look->InputEnabled();
    }));
    scene->RunFrames(90);
    Key(SDL_SCANCODE_ESCAPE);
    // Success is judged by the type of the top screen, with up to 300 frames for the way back.
    EXPECT_TRUE(RunUntil([this] { return dynamic_cast<FTUXTeamSelectionScreen*>(TopScreen()) != nullptr; }, 300))
        << "Escape did not go back to the team selection";
}

INSTANTIATE_TEST_SUITE_P(Window, KeysInWindow, ::testing::Values(WindowTesting::WindowSize{1280, 720}),
                         WindowTesting::SizeName);

} // namespace
