/*
 * Plays one round of the weekly game by injected touches: a tap starts it, a swipe knocks down a
 * defender within reach, and the round then runs untouched until it ends and the post-weekly
 * screen follows. Pictures are captured at the stages between. The game must be entered before its
 * logic can be asked for defenders.
 */
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardController.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardLogic.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOpponent.h"
#include "tests/engine/window/WeeklyGameWindowFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Zorvex::Project;
using WindowTesting::WindowSize;

namespace {

// Running-back bodyguard in the real game's window, from the snap through a knock-down to the
// post-weekly screen.
using RunningbackBodyguardInWindow = WindowTesting::WeeklyGameWindowTest<RunningbackBodyguardController>;

TEST_P(RunningbackBodyguardInWindow, TheChargeAndTheKnockDownShowOnTheField) {
    ASSERT_TRUE(Enter("bodyguard", "2019-03-12 09:00", ChallengeType::RunningbackBodyguard));
    Capture("snap");
    const glm::vec2 middle(static_cast<float>(GetParam().width) / 2.0f, static_cast<float>(GetParam().height) / 3.0f);
    // Steps the scene after the touch, so the phases of a gesture arrive in separate frames.
    const auto touch = [this](TouchPhase phase, glm::vec2 at) {
        Input::Of(*scene).InjectTouch(0, phase, at);
        scene->Step();
    };
    touch(TouchPhase::Began, middle);
    touch(TouchPhase::Ended, middle);
    ASSERT_TRUE(RunUntil([this] { return InState(GameState::InProgress); }, 30));
    RunningbackBodyguardOpponent* coming = nullptr;
    // The search does not stop at the first match: the right list is read last, so a defender
    // there wins over one on the left.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto* list : {&Logic()->DefendersLeft(), &Logic()->DefendersRight()})
                for (const auto& ref : *list)
                    if (ref.Get() && ref->CanBeHit()) coming = ref.Get();
            return coming != nullptr;
        },
        600));
    Capture("inreach");
    bool right = false;
    for (const auto& ref : Logic()->DefendersRight()) right = right || ref.Get() == coming;
    // The swipe must go to the defender's own side. At 1280 wide it runs from x = 640 to 940 or
    // 340, inside the window.
    touch(TouchPhase::Began, middle);
    touch(TouchPhase::Moved, middle + glm::vec2(right ? 150.0f : -150.0f, 0.0f));
    touch(TouchPhase::Ended, middle + glm::vec2(right ? 300.0f : -300.0f, 0.0f));
    EXPECT_TRUE(coming->IsHit());
    for (int i = 0; i < 40; ++i) scene->Step();
    Capture("knockdown");
    // No more touches are sent, so the round has to end by itself within the limit of 1800.
    ASSERT_TRUE(RunUntil([this] { return !InState(GameState::InProgress); }, 60 * 30));
    for (int i = 0; i < 10; ++i) scene->Step();
    Capture("tackle");
    ASSERT_TRUE(ToThePostWeeklyScreen());
}

INSTANTIATE_TEST_SUITE_P(Window, RunningbackBodyguardInWindow, ::testing::Values(WindowSize{1280, 720}, WindowSize{2048, 1536}),
                         WindowTesting::SizeName);

} // namespace
