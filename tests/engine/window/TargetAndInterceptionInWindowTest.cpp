/*
 * Plays a throwing accuracy game and an interception game through injected touches, each up to its
 * modal, keeping pictures on the way. Each test boots to the menu, enters its game with a goal
 * made in code, and polls until the logic is ready before touching anything. World positions are
 * turned into screen points through the main camera, so a throw can be aimed by arithmetic. The
 * waits are counted in frames, and the states they wait for have to come in the order written.
 */
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/logic/GameState.h"
#include "game/core/props/Ball.h"
#include "game/core/props/BullseyeTarget.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/core/props/PassAim.h"
#include "game/core/props/TargetFactory.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/accuracy/ThrowingAccuracyController.h"
#include "game/games/accuracy/ThrowingAccuracyData.h"
#include "game/games/accuracy/ThrowingAccuracyLogic.h"
#include "game/games/interception/InterceptionController.h"
#include "game/games/interception/InterceptionLogic.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameStartup.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// The target and interception games in the real game's window, each from its first press to its
// game-over modal, kept for looking at.
class TargetAndInterceptionInWindow : public WindowTesting::GameWindowTest {
protected:
    // Gives up after 900 frames. Enter changes the mode of a running game, so its callers assert
    // this first.
    bool BootToMenu() {
        return RunUntil([this] { return GameStartup::Report(*scene).mode == "MenuMode"; }, 900);
    }

    std::shared_ptr<ChallengeGoalData> Enter(ChallengeType type, GoalType goalType, int attempts) {
        // The how-to-play pictures were seen once already.
        scene->FindService<PrefsStore>()->SetInt(type == ChallengeType::Interception ? "Interception" : "ThrowingAccuracy", 1);
        // The goal is shared: the mode receives the same object that is returned. goalAmount is
        // 100000 for both games, while the attempts come from the caller, 1 in both tests.
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = type;
        goal->goalType = goalType;
        goal->attemptAmount = attempts;
        goal->goalAmount = 100000;
        // The goal goes first and the type second, the same type as is stored in the goal.
        GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, type});
        return goal;
    }

    template <class TController>
    TController* Game() const {
        // Null while another mode is current or while its controller is of another type, so it can
        // be polled during the mode change.
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        return mode ? dynamic_cast<TController*>(mode->Controller()) : nullptr;
    }

    bool ModalShown() const {
        // A missing stack counts as no modal, so this can be polled at any time once the
        // controller exists.
        Zorvex::Tandrel::IViewStack* modals = (*GameController::Instance()->ViewManager())["Modals"];
        return modals && modals->TopView() != nullptr;
    }

    std::shared_ptr<Texture2D> Capture(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        // Named after the requested window size, so the pictures of the two sizes do not overwrite
        // each other.
        WindowTesting::KeepForLooking(*frame, name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
        return frame;
    }

    // Drops the depth and keeps the x and y that a touch needs.
    glm::vec2 Screen(const glm::vec3& world) const {
        return glm::vec2(GameController::Instance()->mainCamera()->WorldToScreenPoint(world));
    }
    // Every touch is finger 0, so one press has to be ended before the next begins.
    void Touch(TouchPhase phase, const glm::vec2& at) { Input::Of(*scene).InjectTouch(0, phase, at); }
};

TEST_P(TargetAndInterceptionInWindow, TheTargetGameFromTheFirstThrowToItsEnd) {
    ASSERT_TRUE(BootToMenu());
    Enter(ChallengeType::ThrowingAccuracy, GoalType::Attempts, 1);
    ThrowingAccuracyLogic* logic = nullptr;
    // The logic is fetched again on each frame because the controller does not exist until the
    // mode has changed. The pointer left by the last call is the one the rest of the test uses.
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* game = Game<ThrowingAccuracyController>();
            logic = game ? game->Logic() : nullptr;
            return logic && logic->state() == GameState::Ready && logic->targetFactory()->Targets().size() >= 2;
        },
        60 * 30));
    Capture("accuracy-ready");

    // Aimed at a target: pressed in front of the quarterback and pulled back.
    BullseyeTarget* target = logic->targetFactory()->Targets()[0]->GetComponent<BullseyeTarget>();
    // Given a fixed size and stopped, so the drag computed from its position below is still right
    // when the ball arrives.
    target->Initialize(BullseyeTarget::TargetSize::Medium, true);
    target->StopMotion();
    // Multiplying by (1, 0, 1) puts the point on the ground; the target gets the same treatment,
    // so height plays no part in the aim.
    const glm::vec3 qb = logic->quarterBackPosition() * glm::vec3(1, 0, 1);
    const glm::vec3 press = qb + glm::vec3(0, 0, 12);
    // The aim is worked backwards: the pull is the way from quarterback to target, reversed and
    // divided by AIM_RATIO. Were the ratio 4, a target 40 straight ahead would need a pull of 10,
    // from 12 in front of him to 2.
    const glm::vec3 drag = press - (target->GetTransform().Position() * glm::vec3(1, 0, 1) - qb) / PassAim::AIM_RATIO;
    Touch(TouchPhase::Began, Screen(press));
    // A step after each phase lets the game see the press, the move and the release in separate
    // frames.
    scene->Step();
    Touch(TouchPhase::Moved, Screen(drag));
    scene->Step();
    Capture("accuracy-aim");
    Touch(TouchPhase::Ended, Screen(drag));
    for (int i = 0; i < 20; ++i) scene->Step();
    Capture("accuracy-flight");
    // The 20 frames before this matter: with no ball thrown yet the count would be zero and the
    // wait would pass at once.
    ASSERT_TRUE(RunUntil([&] { return logic->BallsInFlight() == 0; }, 300));
    for (int i = 0; i < 20; ++i) scene->Step();
    const auto hit = Capture("accuracy-hit");
    EXPECT_GT(Game<ThrowingAccuracyController>()->Data()->score(), 0);

    // A throw onto the grass costs the one attempt: the end, the stadium screen, the modal.
    const glm::vec3 miss = qb + glm::vec3(-22, 0, 10);
    // The same sum for a point 22 to the side and 10 ahead. With a ratio of 4 the finger would end
    // at (5.5, 0, 9.5) from the quarterback.
    const glm::vec3 missDrag = press - (miss - qb) / PassAim::AIM_RATIO;
    Touch(TouchPhase::Began, Screen(press));
    scene->Step();
    Touch(TouchPhase::Moved, Screen(missDrag));
    scene->Step();
    Touch(TouchPhase::Ended, Screen(missDrag));
    ASSERT_TRUE(RunUntil([this] { return ModalShown(); }, 60 * 30));
    for (int i = 0; i < 60; ++i) scene->Step();
    const auto over = Capture("accuracy-gameover");
    // More than a fiftieth of the pixels must differ from the one at (2, 2), which a picture of
    // one colour fails. At 1280 x 720 that is 18432 pixels.
    EXPECT_GT(WindowTesting::PixelsUnlike(*over, 0, 0, over->Width(), over->Height(), over->GetPixel32(2, 2), 20),
              over->Width() * over->Height() / 50);
}

TEST_P(TargetAndInterceptionInWindow, AnInterceptionPlayFromTheSnapToTheCallout) {
    ASSERT_TRUE(BootToMenu());
    Enter(ChallengeType::Interception, GoalType::Score, 1);
    InterceptionLogic* logic = nullptr;
    BaseGameOverlayView* hud = nullptr;
    // Ready alone is not enough: the snap button must be visible as well, since it is in the first
    // picture and its handler is called next.
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* game = Game<InterceptionController>();
            logic = game ? game->Logic() : nullptr;
            hud = game ? game->gameOverlay() : nullptr;
            return logic && logic->state() == GameState::Ready && hud->SnapButton()->GetSceneObject().IsActiveInHierarchy();
        },
        60 * 30));
    for (int i = 0; i < 20; ++i) scene->Step();
    Capture("interception-snap");
    Game<InterceptionController>()->OnSnapPressed();
    for (int i = 0; i < 100; ++i) scene->Step();
    Capture("interception-throw");
    // Yellow is waited for before green, so the test needs the trail to pass through both in that
    // order.
    ASSERT_TRUE(RunUntil([&] { return logic->ball()->CurrentTrailColor() == TrailColor::Yellow; }, 60 * 30));
    for (int i = 0; i < 8; ++i) scene->Step();
    Capture("interception-yellow");
    ASSERT_TRUE(RunUntil([&] { return logic->ball()->CurrentTrailColor() == TrailColor::Green; }, 60 * 30));
    for (int i = 0; i < 8; ++i) scene->Step();
    // Checked again after the 8 frames, because the tap that follows is meant to fall while the
    // trail is green.
    ASSERT_EQ(logic->ball()->CurrentTrailColor(), TrailColor::Green);
    Capture("interception-green");
    // A tap in the middle of the window, (640, 360) at 1280 x 720, with one frame between press
    // and release.
    Touch(TouchPhase::Began, {static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) / 2});
    scene->Step();
    Touch(TouchPhase::Ended, {static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) / 2});
    ASSERT_TRUE(RunUntil([&] { return logic->state() == GameState::Idle; }, 60 * 30));
    // Idle only tells that the play is over; the ball state tells that it ended in an
    // interception.
    EXPECT_EQ(logic->ballState(), BallState::Interception);
    for (int i = 0; i < 30; ++i) scene->Step();
    Capture("interception-callout");
    ASSERT_TRUE(RunUntil([this] { return ModalShown(); }, 60 * 30));
    for (int i = 0; i < 60; ++i) scene->Step();
    Capture("interception-gameover");
}

INSTANTIATE_TEST_SUITE_P(Window, TargetAndInterceptionInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
