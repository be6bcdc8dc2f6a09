/*
 * Plays the weekly uprights game in a real window and checks by colour that the posts, the arrow
 * and a kicked ball are drawn where the scene says they stand. The test goes from the menu into a
 * game of three attempts, waits for the arrow, slides the posts, follows a kick and then uses up
 * the attempts to reach the end. World positions are turned into screen points by the main camera,
 * and matching pixels are counted around them. Each position is read with no step since its frame
 * was captured, so the two belong together.
 */
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "framework/ModeManager.h"
#include "game/GameStartup.h"
#include "game/core/props/ObjectTrajectory.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/weekly/uprights/UprightController.h"
#include "game/weekly/uprights/UprightData.h"
#include "game/weekly/uprights/UprightLogic.h"
#include "tests/engine/window/GameWindowFixture.h"
#include "tests/engine/window/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// The uprights game in the real game's window: the posts under the arrow, a ball in the air, the
// verdict and the end.
class UprightsInWindow : public WindowTesting::GameWindowTest {
protected:
    // Null while another mode or another kind of controller is current, so it can be polled during
    // loading.
    UprightController* Game() const {
        auto* mode = dynamic_cast<GameMode*>(GameController::Instance()->ModeManager()->CurrentMode());
        return mode ? dynamic_cast<UprightController*>(mode->Controller()) : nullptr;
    }
    // Null whenever Game() is, which lets the wait for the start test it on every try.
    UprightLogic* Logic() const { return Game() ? Game()->Logic() : nullptr; }

    // Takes the picture without stepping, so the scene still stands as it was drawn.
    std::shared_ptr<Texture2D> Capture(const std::string& name) {
        auto frame = scene->Service<ScreenCapture>().CaptureNow();
        WindowTesting::KeepForLooking(*frame, "uprights-" + name + "-" + std::to_string(GetParam().width) + "x" +
                                                  std::to_string(GetParam().height));
        return frame;
    }

    // Pixels matching `match` in a box of `half` pixels around the screen point of a world point.
    template <class Match>
    int PixelsAround(const Texture2D& frame, const glm::vec3& world, int half, Match match) const {
        // A `half` of 6 looks at 13 x 13 = 169 pixels. Parts of the square outside the frame are
        // left out, so a point off the screen gives a count of 0 and not a bad read.
        const glm::vec3 at = Camera::Main(*scene)->WorldToScreenPoint(world);
        int count = 0;
        for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x)
                if (x >= 0 && y >= 0 && x < frame.Width() && y < frame.Height() && match(frame.GetPixel32(x, y))) ++count;
        return count;
    }
};

TEST_P(UprightsInWindow, ThePostsTheArrowAndTheBallAreDrawnWhereTheyStand) {
    ASSERT_TRUE(RunUntil([this] { return GameStartup::Report(*scene).mode == "MenuMode"; }, 900));
    // The weekly pictures were seen once already.
    scene->FindService<PrefsStore>()->SetInt("PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL", 1);
    auto goal = std::make_shared<ChallengeGoalData>();
    goal->assignedChallengeType = ChallengeType::Upright;
    goal->goalType = GoalType::Attempts;
    // Three attempts, which bounds the loop of failures at the end.
    goal->attemptAmount = 3;
    goal->goalAmount = 900;
    GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Upright});
    // Logic() is tested first, as the game appears only some time after the mode change.
    ASSERT_TRUE(RunUntil([this] { return Logic() && Logic()->isGameplayInProgress(); }, 1800));
    UprightLogic& logic = *Logic();

    ASSERT_TRUE(RunUntil([&] { return logic.ArrowsShown() > 0; }, 120));
    for (int i = 0; i < 30; ++i) scene->Step();
    const auto snap = Capture("arrow");
    // Ranges and not exact colours, because lighting and edge smoothing shift what is drawn.
    const auto yellow = [](Color32 c) { return c.r > 170 && c.g > 150 && c.b < 110; };
    const auto blue = [](Color32 c) { return c.b > 200 && c.g > 150 && c.r < 120; };
    const glm::vec3 posts = logic.uprights->GetTransform().Position();
    // The uprights are looked for 4.2 to either side of the posts' position and 10 up. They are
    // thin, so 5 matching pixels are enough.
    EXPECT_GT(PixelsAround(*snap, posts + glm::vec3(4.2f, 10.0f, 0.0f), 6, yellow), 4) << "the right upright";
    EXPECT_GT(PixelsAround(*snap, posts + glm::vec3(-4.2f, 10.0f, 0.0f), 6, yellow), 4) << "the left upright";
    const SceneObject* arrow = nullptr;
    // Searches direct children only, by name.
    for (int i = 0; i < logic.GetTransform().ChildCount(); ++i)
        if (logic.GetTransform().GetChild(i)->GetSceneObject().Name() == "UprightArrow") arrow = &logic.GetTransform().GetChild(i)->GetSceneObject();
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(PixelsAround(*snap, arrow->GetTransform().Position() + glm::vec3(0, 0, 4.0f), 6, blue), 4) << "the arrow";

    // Under the arrow and a ball in the air.
    logic.RightPressed();
    // Time for the posts to slide after the press.
    for (int i = 0; i < 20; ++i) scene->Step();
    Capture("posts-slid");
    ASSERT_TRUE(RunUntil([&] { return logic.KicksInAir() > 0; }, 600));
    for (int i = 0; i < 30; ++i) scene->Step();
    const auto flight = Capture("ball-in-air");
    // The ball could have landed during those 30 steps, and FlightInAir(0) needs at least one
    // flight.
    ASSERT_GT(logic.KicksInAir(), 0u);
    EXPECT_GT(PixelsAround(*flight, logic.FlightInAir(0)->MovingObject()->GetTransform().Position(), 10,
                           [](Color32 c) { return c.r > 90 && c.g < 90 && c.b < 60; }),
              2)
        << "the brown ball";
    ASSERT_TRUE(RunUntil([&] { return logic.KicksInAir() == 0; }, 120));
    Capture("verdict");

    // The end on the stadium screen, without playing the misses out.
    while (Game()->Data()->remainingAttempts() > 0) Game()->KickFailure({});
    // The loop ends because each KickFailure uses up an attempt. The game must count as over
    // straight away, before another step is run.
    EXPECT_FALSE(logic.isGameplayInProgress());
    // Lets the end screen come up; this last picture is only kept for looking at.
    for (int i = 0; i < 150; ++i) scene->Step();
    Capture("end");
}

// One wide and one 4:3 window, as the camera's view and so the screen points change with the
// shape.
INSTANTIATE_TEST_SUITE_P(Window, UprightsInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
