/*
 * Checks the shared runner that starts routines for callers with no component of their own:
 * delayed calls, per-frame functions, frame-count delays and stopping. Tests start something
 * through `runner`, then move time on with `scene.Step`, and read a counter captured by the
 * callback. Handles returned by the starts tell whether a routine exists and still runs. Step
 * counts are read as frames of 1/60 s.
 */
#include "framework/RoutineUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routines.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

class RoutineUtilsTest : public ::testing::Test {
protected:
    // Members are built before the constructor body, so the scene already exists when the runner,
    // which sits on a scene object, is asked for.
    RoutineUtilsTest() { runner = RoutineUtils::Instance(); }

    TestSupport::TestScene scene;
    RoutineUtils* runner = nullptr;
};

// An empty component whose only use is to own a routine that does not belong to the runner.
struct Host : Engine::Component {};

// Each form of the delayed call, started for 0.5 s; `calls` counts the calls that arrived right.
struct DelayedForm {
    const char* name;
    // `calls` is captured by reference in the callback, so it must outlive the wait.
    Engine::RoutineHandle (*start)(RoutineUtils&, int& calls);
};

Engine::RoutineHandle PlainCall(RoutineUtils& runner, int& calls) {
    return runner.WaitAndCallMethod([&calls] { ++calls; }, 0.5f);
}

// Adds 1 only when the text arrives as "go"; a lost or altered argument leaves the count at 0 and
// fails the test.
Engine::RoutineHandle TextCall(RoutineUtils& runner, int& calls) {
    return runner.WaitAndCallMethod(
        std::function<void(const std::string&)>([&calls](const std::string& text) { calls += text == "go" ? 1 : 0; }),
        std::string("go"), 0.5f);
}

Engine::RoutineHandle ValueCall(RoutineUtils& runner, int& calls) {
    return runner.WaitAndCallMethod<int>([&calls](int value) { calls += value == 7 ? 1 : 0; }, 7, 0.5f);
}

class RoutineUtilsDelayed : public RoutineUtilsTest, public ::testing::WithParamInterface<DelayedForm> {};

} // namespace

TEST_F(RoutineUtilsTest, TheRunnerIsOneObjectKeptAcrossSceneLoads) {
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetSceneObject().Name(), "RoutineUtils");
    EXPECT_EQ(RoutineUtils::Instance(), runner);
    scene->LoadScene([](Engine::Scene&) {});
    EXPECT_EQ(RoutineUtils::Instance(), runner);
}

TEST_P(RoutineUtilsDelayed, CallsAfterTheWaitInGameTimeAndStandsStillAtTimeScaleZero) {
    int calls = 0;
    // The clock is stopped before the start, so the wait gathers no game time however many frames
    // pass.
    scene->GetTime().setTimeScale(0.0f);
    const Engine::RoutineHandle handle = GetParam().start(*runner, calls);
    EXPECT_FALSE(handle.IsEmpty());
    scene.Step(120);  // two real seconds with the game clock stopped
    EXPECT_EQ(calls, 0);

    scene->GetTime().setTimeScale(1.0f);
    // 28 frames at 1/60 s are about 0.467 s, still short of 0.5. Three more make 31 frames, about
    // 0.517 s. Stopping either side of frame 30, which is 0.5 s exactly, keeps float rounding from
    // deciding the result.
    scene.Step(28);
    EXPECT_EQ(calls, 0);
    scene.Step(3);  // 0.5 s has passed
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Engine::IsRunning(handle));
    scene.Step(60);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, RoutineUtilsDelayed,
                         ::testing::Values(DelayedForm{"Plain", PlainCall}, DelayedForm{"Text", TextCall},
                                           DelayedForm{"Value", ValueCall}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineUtilsTest, NoFunctionStartsNothing) {
    // Each entry passes an empty function to a different overload; the index printed on failure
    // tells which one.
    const std::vector<std::function<Engine::RoutineHandle()>> starts = {
        [&] { return runner->WaitAndCallMethod(std::function<void()>(), 0.1f); },
        [&] { return runner->WaitAndCallMethod(std::function<void(const std::string&)>(), "x", 0.1f); },
        [&] { return runner->WaitAndCallMethod<int>(nullptr, 1, 0.1f); },
        [&] { return runner->StartNonComponent(nullptr); },
        [&] { return runner->StartNonComponent<int>(nullptr, 1); },
        [&] { return runner->DelayForFrameCount(1, nullptr); },
    };
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_TRUE(starts[i]().IsEmpty()) << i;
    // An empty handle alone would not show that nothing was left behind, so the scene's own count
    // of running routines is read as well.
    EXPECT_EQ(scene->Service<Engine::Routines>().RunningCount(), 0);
}

TEST_F(RoutineUtilsTest, AFunctionAnsweringFalseAtOnceIsCalledExactlyOnceWithinTheStart) {
    int calls = 0;
    // The first call happens inside StartNonComponent, before any Step, and its false ends the
    // routine there.
    runner->StartNonComponent([&](float) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 1);
    scene.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineUtilsTest, ATickFunctionRunsOncePerFrameWithTheFrameLengthUntilItAnswersFalse) {
    scene.Step();  // a frame has passed, so there is a last frame length
    std::vector<float> lengths;
    // With a limit of 3 the calls go: one within the start (1 < 3, go on), one on the first step
    // (2 < 3, go on), one on the second (3 < 3 is false, stop). The other three steps must add
    // nothing.
    const auto handle = runner->StartNonComponent<int>(
        [&](float length, int limit) {
            lengths.push_back(length);
            return static_cast<int>(lengths.size()) < limit;
        },
        3);
    EXPECT_EQ(lengths.size(), 1u);
    scene.Step(5);
    ASSERT_EQ(lengths.size(), 3u);
    for (const float length : lengths) EXPECT_NEAR(length, 1.0f / 60.0f, 1e-6f);
    EXPECT_FALSE(Engine::IsRunning(handle));
}

TEST_F(RoutineUtilsTest, DelayForFrameCountCallsBackThatManyFramesLaterAndEndsOneFrameAfter) {
    int calls = 0;
    const auto handle = runner->DelayForFrameCount(2, [&] { ++calls; });
    scene.Step();
    EXPECT_EQ(calls, 0);
    scene.Step();
    EXPECT_EQ(calls, 1);
    // The callback has run on the second step, but the routine needs one more frame to finish, so
    // a handle still running does not mean the call is still to come.
    EXPECT_TRUE(Engine::IsRunning(handle));
    scene.Step();
    EXPECT_FALSE(Engine::IsRunning(handle));
    EXPECT_EQ(calls, 1);

    // Zero and negative counts do not wait at all. `now` lives for one turn of the loop and is
    // captured by reference, which works because the callback runs before DelayForFrameCount
    // returns.
    for (const int count : {0, -3}) {
        int now = 0;
        runner->DelayForFrameCount(count, [&] { ++now; });
        EXPECT_EQ(now, 1) << count;  // within the call
    }
}

TEST_F(RoutineUtilsTest, StoppingTakesThisRunnersRoutinesOnly) {
    int calls = 0;
    const auto first = runner->WaitAndCallMethod([&] { ++calls; }, 0.1f);
    const auto second = runner->DelayForFrameCount(3, [&] { ++calls; });
    runner->StopNonComponent(first);
    runner->StopNonComponent(Engine::RoutineHandle());  // none: ignored
    EXPECT_FALSE(Engine::IsRunning(first));
    EXPECT_TRUE(Engine::IsRunning(second));

    Host& other = *scene->CreateObject("Other").AddComponent<Host>();
    // The counter is passed as a parameter, not captured: the lambda is a temporary gone after
    // this statement, while a coroutine keeps its parameters in its own frame for as long as it
    // lives.
    const auto foreign = Engine::StartRoutine(other, [](int& n) -> Engine::Routine {
        for (;;) {
            ++n;
            co_await Engine::NextFrame();
        }
    }(calls));
    // A handle started on another component is refused with a warning, and its routine goes on.
    runner->StopNonComponent(foreign);
    EXPECT_TRUE(Engine::IsRunning(foreign));
    EXPECT_TRUE(scene.Log().Contains(Engine::LogLevel::Warning, "another component"));
    // Stopped here, or it would go on counting into `calls`, which must stay 0 below.
    Engine::StopRoutine(foreign);

    calls = 0;
    runner->WaitAndCallMethod([&] { ++calls; }, 0.1f);
    runner->StopAllRoutines();
    EXPECT_FALSE(Engine::IsRunning(second));
    // 30 frames are 0.5 s, past both the 0.1 s wait and the 3-frame delay, so a routine that
    // outlived StopAllRoutines would have counted by now.
    scene.Step(30);
    EXPECT_EQ(calls, 0);
}
