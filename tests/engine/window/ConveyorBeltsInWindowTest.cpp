/*
 * Plays one conveyor belts challenge in a window at two sizes, from the snap to the screen after
 * it. The weekly-game fixture supplies entering, state checks and captures, while the code here
 * counts arrow-coloured pixels and drives the run by holding the Vertical axis. The steps build on
 * each other: the axis is held until the play has left InProgress and only then released.
 */
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsController.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsLogic.h"
#include "tests/engine/window/WeeklyGameWindowFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// The conveyor belts game in the real game's window, from the snap to the post-weekly screen.
class ConveyorBeltsInWindow : public WindowTesting::WeeklyGameWindowTest<ConveyorBeltsController> {
protected:
    // Pixels of the picture near a belt's arrow colour, on a grid of 4.
    static int ArrowPixels(const Texture2D& frame, Color32 colour) {
        int count = 0;
        // At 1280x720 the grid has 320 * 180 = 57600 samples, of which the three arrow colours
        // together need more than 40.
        for (int y = 0; y < frame.Height(); y += 4)
            for (int x = 0; x < frame.Width(); x += 4) count += WindowTesting::Distance(frame.GetPixel32(x, y), colour) < 40 ? 1 : 0;
        return count;
    }
};

TEST_P(ConveyorBeltsInWindow, TheBeltsShowOnTheFieldAndRunFromTheSnapToTheTackle) {
    ASSERT_TRUE(Enter("conveyorbelts", "2019-02-26 09:00", ChallengeType::ConveyorBelts));
    const auto snap = Capture("snap");
    EXPECT_GT(ArrowPixels(*snap, {70, 205, 95, 255}) + ArrowPixels(*snap, {250, 185, 40, 255}) +
                  ArrowPixels(*snap, {235, 70, 60, 255}),
              40)
        << "no belt's arrows in sight";

    Input::Of(*scene).SetAxis("Vertical", 1.0f);
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::InProgress); }, 120));
    for (int i = 0; i < 40; ++i) scene->Step();
    Capture("run");
    // Allows 1800 frames, and a change to any other state ends the wait.
    ASSERT_TRUE(RunUntil([this] { return !InState(GameState::InProgress); }, 60 * 30));
    Input::Of(*scene).SetAxis("Vertical", 0.0f);
    for (int i = 0; i < 10; ++i) scene->Step();
    Capture("tackle");
    ASSERT_TRUE(ToThePostWeeklyScreen());
}

INSTANTIATE_TEST_SUITE_P(Window, ConveyorBeltsInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
