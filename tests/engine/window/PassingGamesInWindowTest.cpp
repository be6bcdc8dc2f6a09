/*
 * Plays two passing games from menu to end in a window, saving pictures along the way and checking
 * that each stage is reached. Both tests boot to the menu, mark the tutorial as seen, enter the
 * game from a goal record and then wait on the game's own state rather than on fixed times. Play
 * goes through the input service: movement axes steer the runner in the catching drill, and an
 * injected touch makes the throw in quick passing. Long stretches are shortened with the global
 * time scale, which is set back to 1 before the closing pictures.
 */
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/field/screen/JumbotronOverlay.h"
#include "game/core/logic/GameState.h"
#include "game/core/players/Runningback.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/catching/CatchingController.h"
#include "game/games/catching/CatchingData.h"
#include "game/games/catching/CatchingLogic.h"
#include "game/games/catching/Jug.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameStartup.h"
#include "game/ui/flow/GameOverScreen.h"
#include "game/weekly/quickpassing/QuickPassingController.h"
#include "game/weekly/quickpassing/QuickPassingData.h"
#include "game/weekly/quickpassing/QuickPassingInputController.h"
#include "game/weekly/quickpassing/QuickPassingLogic.h"
#include "game/weekly/quickpassing/QuickPassingReceiver.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// The catching drill and quick passing in the real game's window, at their moments: the start,
// the middle of the play, a catch and the end.
class PassingGamesInWindow : public WindowTesting::GameWindowTest {
protected:
    // Waits only for the mode to change, not for the menu to settle, since the tests leave it
    // again at once.
    bool BootToMenu() {
        return RunUntil([this] { return GameStartup::Report(*scene).mode == "MenuMode"; });
    }

    // An attempt count of 0 keeps the one in the record, and a positive count replaces it to
    // shorten the game. A missing record ends only this helper, not the calling test, which then
    // fails at its next wait.
    void Enter(ChallengeType type, const char* goalRecord, int attempts = 0) {
        auto goal = ChallengeGoalData::Load(goalRecord);
        ASSERT_NE(goal, nullptr);
        goal->assignedChallengeType = type;
        if (attempts > 0) goal->attemptAmount = attempts;
        GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, type});
    }

    // Null until the game mode is current and its controller has the requested type, so it can be
    // polled while the game loads.
    template <class TController>
    TController* Game() const {
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        return mode ? dynamic_cast<TController*>(mode->Controller()) : nullptr;
    }

    std::shared_ptr<Texture2D> Capture(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, name + "-" + std::to_string(GetParam().width) + "x" +
                                                  std::to_string(GetParam().height));
        return frame;
    }

    // Keeps x and y and drops the depth. A point behind the camera is not detected here.
    glm::vec2 Screen(const glm::vec3& world) const {
        return glm::vec2(GameController::Instance()->mainCamera()->WorldToScreenPoint(world));
    }

    bool GameOverShown() const {
        const Zorvex::Tandrel::IViewStack* modals = (*GameController::Instance()->ViewManager())[UIConstants::Modals];
        return modals && dynamic_cast<UI::GameOverScreen*>(modals->TopView()) != nullptr;
    }

    // Strong red and green with little blue: (230, 180, 40) counts, while white fails on its blue.
    static bool Gold(Color32 c) { return c.r > 200 && c.g > 150 && c.b < 90; }
};

TEST_P(PassingGamesInWindow, TheCatchingDrillFromTheFirstBallToTheGameOverModal) {
    ASSERT_TRUE(BootToMenu());
    // The how-to-play pictures were seen once already.
    scene->FindService<PrefsStore>()->SetInt("Catching", 1);
    Enter(ChallengeType::Catching, "Challenges/PlayNow/PNCatching", 2);
    // Asks for the logic afresh on each call instead of keeping a pointer, because it is null
    // until the game has been built.
    const auto logic = [this] {
        CatchingController* game = Game<CatchingController>();
        return game ? game->Logic() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return logic() && logic()->state() == GameState::InProgress; }, 1800));
    Capture("catching-start");
    // Picks, among the jugs whose ball is out, the one with the lowest hit timer. It returns null
    // when no ball is out, and skips references that no longer lead to a jug.
    const auto nextToLand = [&]() -> Jug* {
        Jug* next = nullptr;
        for (const auto& ref : logic()->Jugs())
            if (Jug* jug = ref.Get(); jug && jug->IsBallOut() && (!next || jug->hitTimer() < next->hitTimer())) next = jug;
        return next;
    };
    ASSERT_TRUE(RunUntil([&] { return nextToLand() != nullptr; }, 600));
    Capture("catching-ball-out");

    // Under the ball: the catch.
    Input& input = Input::Of(*scene);
    const CatchingData* data = Game<CatchingController>()->Data();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition also does the steering: each time it is asked, it sets the axes
            // towards the landing point, and it ends the wait once the score rises.
            if (data->score() > 0) return true;
            const Jug* jug = nextToLand();
            const Runningback* back = logic()->GetRunningback();
            const glm::vec3 to = jug && back ? jug->LandingPoint() - back->GetTransform().Position() : glm::vec3(0.0f);
            // Within 0.15 units the axis is 0, which stops the runner from jittering around the
            // spot. Beyond that it grows with distance: 5 units give 0.5, and 10 or more give full
            // speed.
            const auto axis = [](float d) { return std::abs(d) < 0.15f ? 0.0f : std::clamp(d / 10.0f, -1.0f, 1.0f); };
            input.SetAxis("Horizontal", axis(to.x));
            input.SetAxis("Vertical", axis(to.z));
            return false;
        },
        1800));
    // The axes still hold the last steering values. Left like that, the runner would keep moving
    // and might catch the balls that are meant to fall.
    input.SetAxis("Horizontal", 0.0f);
    input.SetAxis("Vertical", 0.0f);
    for (int i = 0; i < 10; ++i) scene->Step();
    Capture("catching-catch");

    // Standing still: the balls land beside him until the attempts are gone (hurried on).
    Time::SetTimeScale(4.0f);
    ASSERT_TRUE(RunUntil([this] { return GameOverShown(); }, 60 * 60));
    // Back to normal speed before the last 60 frames, so the modal's picture is taken at the usual
    // pace.
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 60; ++i) scene->Step();
    Capture("catching-game-over");
}

TEST_P(PassingGamesInWindow, QuickPassingFromTheCountdownToTheStadiumScreen) {
    ASSERT_TRUE(BootToMenu());
    scene->FindService<PrefsStore>()->SetInt(std::string(UserDefines::Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL), 1);
    Enter(ChallengeType::QuickPassing, "WeeklyChallenges/Challenges/QuickPassing");
    const auto logic = [this] {
        QuickPassingController* game = Game<QuickPassingController>();
        return game ? game->Logic() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return logic() && logic()->state() == GameState::Ready; }, 1800));
    for (int i = 0; i < 30; ++i) scene->Step();
    Capture("quickpassing-countdown");
    // The rest of the countdown hurried on (the wave sets its own pace).
    Time::SetTimeScale(4.0f);
    // Polled until the first wave is counted, so the picture after it shows the receivers running
    // in.
    ASSERT_TRUE(RunUntil([&] { return logic()->Waves() == 1; }, 600));
    for (int i = 0; i < 20; ++i) scene->Step();
    Capture("quickpassing-running-in");
    ASSERT_TRUE(RunUntil([&] { return logic()->IsInputEnabled(); }, 1200));
    for (int i = 0; i < 20; ++i) scene->Step();
    const auto wave = Capture("quickpassing-wave");

    // Every team-mate waiting shows his gold diamond over the helmet.
    int marked = 0, teammates = 0;
    // The searched square grows with the window: at 720 high, 720 / 200 is 3, giving 7 by 7
    // pixels, and at 1536 it is 7, giving 15 by 15.
    const int half = std::max(3, wave->Height() / 200);
    for (const QuickPassingReceiver* receiver : logic()->WaveReceivers()) {
        if (!receiver->IsPlayerTeam) continue;
        ++teammates;
        // The diamond is expected 3.35 units above the receiver's position, and this is projected
        // to the pixel where the search is centred.
        const glm::vec2 at = Screen(receiver->GetTransform().Position() + glm::vec3(0.0f, 3.35f, 0.0f));
        int gold = 0;
        for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x)
                if (x >= 0 && y >= 0 && x < wave->Width() && y < wave->Height()) gold += Gold(wave->GetPixel32(x, y)) ? 1 : 0;
        // At least three gold pixels are needed, so a stray pixel or two in the background does
        // not count as a diamond.
        marked += gold > 2 ? 1 : 0;
    }
    // Without a team-mate in the wave, the comparison below would pass with nothing checked.
    EXPECT_GT(teammates, 0);
    EXPECT_GE(marked, teammates - 1) << "one diamond may stand behind another figure";

    // A tap on a team-mate, the ball in the air, the catch and its floating score.
    QuickPassingReceiver* target = nullptr;
    for (QuickPassingReceiver* receiver : logic()->WaveReceivers()) {
        const glm::vec2 at = Screen(receiver->GetTransform().Position() + glm::vec3(0.0f, 1.3f, 0.0f));
        // Figures can overlap on screen, so a receiver qualifies only if the game's own picking
        // returns him for a tap on his body. Otherwise the throw could go to someone else.
        if (receiver->IsPlayerTeam && logic()->inputController->PickReceiver(at) == receiver) {
            target = receiver;
            break;
        }
    }
    ASSERT_NE(target, nullptr);
    // No frame has run since the receiver was picked, so this is the same point that passed the
    // picking test.
    const glm::vec2 tap = Screen(target->GetTransform().Position() + glm::vec3(0.0f, 1.3f, 0.0f));
    Input& input = Input::Of(*scene);
    input.InjectTouch(0, TouchPhase::Began, tap);
    // The touch needs a frame of its own between beginning and end. The first step of the loop
    // below then delivers the release.
    scene->Step();
    input.InjectTouch(0, TouchPhase::Ended, tap);
    for (int i = 0; i < 8; ++i) scene->Step();
    Capture("quickpassing-throw");
    const QuickPassingData* data = Game<QuickPassingController>()->Data();
    // Waits for the score itself, which proves that the tap led to a completed catch and not just
    // to a throw.
    ASSERT_TRUE(RunUntil([&] { return data->score() > 0; }, 120));
    for (int i = 0; i < 15; ++i) scene->Step();
    Capture("quickpassing-catch");

    // The clock hurried on to time's up, then the stadium screen.
    Time::SetTimeScale(15.0f);
    ASSERT_TRUE(RunUntil([&] { return logic()->IsGameOver(); }, 60 * 60));
    for (int i = 0; i < 20; ++i) scene->Step();
    Capture("quickpassing-times-up");
    // Slower than the run to time's up, so the closing sequence passes through its states in
    // smaller steps and the awaited one is not skipped between two frames.
    Time::SetTimeScale(4.0f);
    ASSERT_TRUE(RunUntil([&] {
        const auto* screen = scene->FindObjectOfType<FieldJumbotron>();
        const JumbotronOverlay* overlay = screen ? screen->Overlay() : nullptr;
        // The overlay may not exist yet when the wait begins, so null counts as not there yet.
        return overlay && overlay->CurrentState() == JumbotronOverlayState::GreatJob;
    }, 60 * 10));
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 90; ++i) scene->Step();
    Capture("quickpassing-end");
}

// Both tests run at each size, since the projected probe points and the tap depend on the window's
// shape.
INSTANTIATE_TEST_SUITE_P(Window, PassingGamesInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
