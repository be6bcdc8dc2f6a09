/*
 * Plays running and throwing games in a real window and checks that what is drawn agrees with the
 * game's own state. Each test boots to the menu, changes to GameMode with a challenge goal, waits
 * for the logic to reach Ready and then plays through injected axis or touch input. World
 * positions are projected through the main camera and the captured pixels around them compared
 * with expected colours. A projection matches a capture only while no frame is stepped between the
 * two. Screen and picture coordinates both have y growing upwards.
 */
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/logic/GameState.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/running/RunningController.h"
#include "game/games/running/RunningLogic.h"
#include "game/games/throwing/ThrowingController.h"
#include "game/games/throwing/ThrowingLogic.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameStartup.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::Distance;
using WindowTesting::WindowSize;

namespace {

// The football games in the real game's window.
class FootballInWindow : public WindowTesting::GameWindowTest {
protected:
    // Returns on the first frame that reports the menu, without waiting for it to settle, and
    // gives up after 900 frames.
    bool BootToMenu() {
        for (int frame = 0; frame < 900; ++frame) {
            scene->Step();
            if (GameStartup::Report(*scene).mode == "MenuMode") return true;
        }
        return false;
    }

    // Call it after BootToMenu, since the controller instance is used unchecked. The goal is
    // shared with the mode, and the caller gets it back to read the two teams from it.
    std::shared_ptr<ChallengeGoalData> Enter(ChallengeType type) {
        // The how-to-play pictures were seen once already.
        scene->FindService<PrefsStore>()->SetInt(type == ChallengeType::Running ? "Running" : "Throwing", 1);
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = type;
        goal->goalType = GoalType::Attempts;
        goal->attemptAmount = 3;
        goal->goalAmount = 1000;
        GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, type});
        return goal;
    }

    // Null while another mode is current or the controller is of another type, so it can be polled
    // during the change of mode.
    template <class TController>
    TController* Game() const {
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        return mode ? dynamic_cast<TController*>(mode->Controller()) : nullptr;
    }

    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame and one met by the final step still counts.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            scene->Step();
        }
        return done();
    }

    // Returns the same picture it keeps, so a failed check can be compared with exactly what was
    // tested.
    std::shared_ptr<Texture2D> Capture(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, name + "-" + std::to_string(GetParam().width) + "x" +
                                                  std::to_string(GetParam().height));
        return frame;
    }

    // Pixels near `colour` in a box of `half` pixels around the screen point of a world point.
    static int PixelsNear(const Texture2D& frame, glm::vec2 at, int half, Color32 colour, int tolerance) {
        // The box is 2 * half + 1 pixels on a side, and the parts of it outside the frame are
        // passed over, so a point near an edge just has fewer pixels to count.
        int count = 0;
        for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x)
                if (x >= 0 && y >= 0 && x < frame.Width() && y < frame.Height() &&
                    Distance(frame.GetPixel32(x, y), colour) < tolerance)
                    ++count;
        return count;
    }

    // Green must lead both red and blue by more than 15: (60, 120, 50) counts as grass, (100, 110,
    // 90) does not, as 110 is not above 115.
    static bool Grass(Color32 c) { return c.g > c.r + 15 && c.g > c.b + 15; }
};

TEST_P(FootballInWindow, ARunningPlayShowsTheFieldBothTeamsAndTheHudWhereTheyBelong) {
    ASSERT_TRUE(BootToMenu());
    const auto goal = Enter(ChallengeType::Running);
    ASSERT_TRUE(StepUntil(
        [this] {
            auto* game = Game<RunningController>();
            return game && game->Logic() && game->Logic()->state() == GameState::Ready;
        },
        1800));
    Capture("running-ready");
    // Pushing the axis forward is what starts the play: the state has to have gone from Ready to
    // InProgress within the 30 frames below.
    Input::Of(*scene).SetAxis("Vertical", 1.0f);
    for (int i = 0; i < 30; ++i) scene->Step();
    RunningController* game = Game<RunningController>();
    ASSERT_EQ(game->Logic()->state(), GameState::InProgress);
    const auto frame = Capture("running-snap");
    const int W = frame->Width(), H = frame->Height();

    // The field's green fills the middle of the picture below the horizon.
    int grass = 0, seen = 0;
    // Every fourth pixel is sampled. At 1280x720 that is rows 72 to 356 and columns 320 to 956, 72
    // x 160 = 11520 samples, of which more than 5760 must be grass.
    for (int y = H / 10; y < H / 2; y += 4)
        for (int x = W / 4; x < W * 3 / 4; x += 4, ++seen) grass += Grass(frame->GetPixel32(x, y)) ? 1 : 0;
    EXPECT_GT(grass, seen / 2) << "the field is not where the camera looks";

    // The runner wears the player's team colour, a defender the opponent's.
    const Camera& camera = *GameController::Instance()->mainCamera();
    DataManager* data = GameController::Instance()->DataManager();
    const auto* home = data->GetTeamData(goal->playerTeamAbbrev);
    const auto* away = data->GetTeamData(goal->OpposingTeam());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr);
    // Aims 1.2 units above the player's position, at the body rather than the ground under the
    // feet.
    const auto chest = [&camera](const Transform& t) { return glm::vec2(camera.WorldToScreenPoint(t.Position() + glm::vec3(0, 1.2f, 0))); };
    // 12 pixels at a height of 720, so PixelsNear looks at a box of 25 x 25 = 625 pixels.
    const int half = H / 60;
    EXPECT_GT(PixelsNear(*frame, chest(game->Logic()->GetRunningback()->GetTransform()), half, home->BackgroundColor, 70), 4)
        << "the runner in " << goal->playerTeamAbbrev;
    // One defender in the right colour is enough, because others may be out of the picture or
    // hidden behind another player.
    int defendersInColour = 0;
    for (const auto& d : game->Logic()->formationHandler->defenders) {
        const glm::vec3 at = camera.WorldToScreenPoint(d->GetTransform().Position() + glm::vec3(0, 1.2f, 0));
        // A point behind the camera can still project to x and y inside the screen, so its depth
        // has to be positive as well.
        if (at.z > 0 && at.x > 0 && at.y > 0 && at.x < W && at.y < H)
            defendersInColour += PixelsNear(*frame, glm::vec2(at), half, away->BackgroundColor, 70) > 4 ? 1 : 0;
    }
    EXPECT_GT(defendersInColour, 0) << "no defender in " << goal->OpposingTeam();

    // The HUD's bar runs along the top edge, over the stands, not over the play.
    BaseGameOverlayView* hud = game->gameOverlay();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->TopBar(), nullptr);
    std::array<glm::vec3, 4> corners;
    hud->TopBar()->GetWorldCorners(corners);
    // Corner 2 is the upper right and corner 0 the lower left, so their difference in y is the
    // bar's height, which must stay under 180 pixels at 720.
    EXPECT_NEAR(corners[2].y, static_cast<float>(H), 2.0f);
    EXPECT_LT(corners[2].y - corners[0].y, H / 4.0f);
    // Four pixels below the bar's top edge, halfway across the screen.
    const Color32 bar = frame->GetPixel32(W / 2, static_cast<int>(corners[2].y) - 4);
    EXPECT_FALSE(Grass(bar)) << "the bar is drawn over the field";
    const glm::vec2 runner = chest(game->Logic()->GetRunningback()->GetTransform());
    // With y growing upwards, a smaller y than the bar's lower edge means the runner is drawn
    // clear below it.
    EXPECT_LT(runner.y, corners[0].y) << "the runner is under the bar";

    // On to the tackle, kept for looking at.
    ASSERT_TRUE(StepUntil([game] { return game->Logic()->state() != GameState::InProgress; }, 60 * 30));
    for (int i = 0; i < 10; ++i) scene->Step();
    Capture("running-tackle");
}

// A touchdown through a defence that stands still, its celebration and the game-over screen, kept
// for looking at.
TEST_P(FootballInWindow, ARunningTouchdownIsCelebratedAndTheGameEndsOnItsScreen) {
    ASSERT_TRUE(BootToMenu());
    scene->FindService<PrefsStore>()->SetInt("Running", 1);
    // Built by hand because Enter makes a goal of three attempts; here one score in one attempt
    // has to end the game.
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->assignedChallengeType = ChallengeType::Running;
    goal->goalType = GoalType::Score;
    goal->attemptAmount = 1;
    goal->goalAmount = 1;
    GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Running});
    for (int i = 0; i < 90; ++i) scene->Step();
    Capture("running-intro");
    ASSERT_TRUE(StepUntil(
        [this] {
            auto* game = Game<RunningController>();
            return game && game->Logic() && game->Logic()->state() == GameState::Ready;
        },
        1800));
    RunningLogic* logic = Game<RunningController>()->Logic();
    // Defenders go to alternate sides, 12 units apart in depth, leaving the middle open: the first
    // stands at (-33, 0, -30), the second at (33, 0, -18), the third at (-33, 0, -6).
    for (size_t i = 0; i < logic->formationHandler->defenders.size(); ++i) {
        Player* defender = logic->formationHandler->defenders[i].Get();
        defender->SetUseExternalMovement(true);
        defender->GetTransform().SetPosition({i % 2 == 0 ? -33.0f : 33.0f, 0.0f, -30.0f + 12.0f * static_cast<float>(i)});
    }
    // The axis stays pushed until the logic turns Idle, and is let go only then.
    Input::Of(*scene).SetAxis("Vertical", 1.0f);
    for (int i = 0; i < 240; ++i) scene->Step();
    Capture("running-run");
    ASSERT_TRUE(StepUntil([logic] { return logic->state() == GameState::Idle; }, 60 * 30));
    Input::Of(*scene).SetAxis("Vertical", 0.0f);
    for (int i = 0; i < 100; ++i) scene->Step();
    Capture("running-touchdown");
    for (int i = 0; i < 120; ++i) scene->Step();
    Capture("running-celebration");
    // Any view on the modal stack counts as the game-over screen; its type is not checked.
    const auto modal = [] {
        Zorvex::Tandrel::IViewStack* modals = (*GameController::Instance()->ViewManager())["Modals"];
        return modals && modals->TopView() != nullptr;
    };
    ASSERT_TRUE(StepUntil(modal, 60 * 30));
    for (int i = 0; i < 60; ++i) scene->Step();
    const auto over = Capture("running-gameover");
    // Same measure as for a drawn screen elsewhere: more than a fiftieth of the pixels must differ
    // from the one near the corner.
    EXPECT_GT(WindowTesting::PixelsUnlike(*over, 0, 0, over->Width(), over->Height(), over->GetPixel32(2, 2), 20),
              over->Width() * over->Height() / 50);
}

// A throwing play from the aim to the catch, kept for looking at.
TEST_P(FootballInWindow, AThrowingPlayIsDrawnFromTheAimToTheFlight) {
    ASSERT_TRUE(BootToMenu());
    Enter(ChallengeType::Throwing);
    ASSERT_TRUE(StepUntil(
        [this] {
            auto* game = Game<ThrowingController>();
            return game && game->Logic() && game->Logic()->state() == GameState::Ready;
        },
        1800));
    ThrowingLogic* logic = Game<ThrowingController>()->Logic();
    Capture("throwing-ready");
    const Camera& camera = *GameController::Instance()->mainCamera();
    // Zeroing y drops the quarterback's position to the ground, so both touch points are projected
    // from ground level.
    const glm::vec3 qb = logic->quarterBackPosition() * glm::vec3(1, 0, 1);
    const glm::vec2 press(camera.WorldToScreenPoint(qb + glm::vec3(0, 0, 8)));
    // Against the press, 8 units ahead of the quarterback, this is 5 units back towards him and
    // 1.5 to the side. Both points are worked out before the touch begins, so a camera that moves
    // during the drag does not change them.
    const glm::vec2 pull(camera.WorldToScreenPoint(qb + glm::vec3(-1.5f, 0, 3)));
    Input& input = Input::Of(*scene);
    input.InjectTouch(0, TouchPhase::Began, press);
    // The finger rests for 40 frames before it is dragged.
    for (int i = 0; i < 40; ++i) scene->Step();
    input.InjectTouch(0, TouchPhase::Moved, pull);
    scene->Step();
    const auto aim = Capture("throwing-aim");
    // Projected before the next step, so it is where the indicator stands in the aim picture;
    // after the release the camera or indicator may have moved.
    const glm::vec3 target = camera.WorldToScreenPoint(logic->ThrowTargetIndicator()->GetTransform().Position());
    input.InjectTouch(0, TouchPhase::Ended, pull);
    for (int i = 0; i < 20; ++i) scene->Step();
    Capture("throwing-flight");
    EXPECT_TRUE(logic->HasBallBeenThrown());
    // The aim indicator is drawn where it stands: yellow on the grass.
    int yellow = 0;
    // 9 pixels at a height of 720. The box is three times as far across as up, 55 x 19 pixels, as
    // a mark on the ground is seen at a slant.
    const int half = aim->Height() / 80;
    for (int y = static_cast<int>(target.y) - half; y <= static_cast<int>(target.y) + half; ++y)
        for (int x = static_cast<int>(target.x) - half * 3; x <= static_cast<int>(target.x) + half * 3; ++x) {
            const Color32 c = aim->GetPixel32(x, y);
            // Yellow needs strong red and green with weaker blue: (230, 200, 60) counts, while a
            // grass green such as (60, 120, 50) fails on red.
            yellow += c.r > 180 && c.g > 160 && c.b < 140 ? 1 : 0;
        }
    EXPECT_GT(yellow, 4) << "no aim indicator at " << target.x << "," << target.y;
}

INSTANTIATE_TEST_SUITE_P(Window, FootballInWindow, ::testing::Values(WindowSize{1280, 720}), WindowTesting::SizeName);

} // namespace
