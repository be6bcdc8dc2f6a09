/*
 * Checks when routines resume after each kind of wait: frames, scaled and real seconds,
 * predicates, the end of the frame, nested routines and other routines' handles. The bodies record
 * the frame number or a journal entry tagged with it, and the tests compare the whole record, so a
 * resume that is early, late or extra shows up. Two facts underlie the numbers: StartRoutine runs
 * the first step at once, in frame 0 if no frame has run yet, and the frame's routine phase comes
 * between OnUpdate and OnLateUpdate.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routines.h"
#include "tests/engine/routine/RoutineProbes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Engine;
using namespace RoutineProbes;

namespace {

// ---- frame and clock waits ----

Routine TwoFrames(Frames& f) {
    co_await NextFrame();
    f.push_back(Frame());
    co_await NextFrame();
    f.push_back(Frame());
}

Routine OneSecond(Frames& f) {
    co_await WaitSeconds(1.0);
    f.push_back(Frame());
}

Routine HalfSecondAfterAFrame(Frames& f) {
    co_await NextFrame();
    f.push_back(Frame());
    co_await WaitSeconds(0.5);
    f.push_back(Frame());
}

// Neither wait has any time to run down, yet both must suspend, so the entries fall in two
// successive frames and not in the frame of the start.
Routine ZeroSeconds(Frames& f) {
    co_await WaitSeconds(0);
    f.push_back(Frame());
    co_await WaitSeconds(-2);
    f.push_back(Frame());
}

Routine OneRealSecond(Frames& f) {
    co_await WaitRealSeconds(1.0);
    f.push_back(Frame());
}

Routine UntilTrue(Frames& f) {
    co_await WaitUntil([] { return true; });
    f.push_back(Frame());
}

Routine UntilFrameFive(Frames& f) {
    // The predicate is tested again as frames pass and reads the frame number itself, so the
    // resume lands in the very frame that makes it true.
    co_await WaitUntil([] { return Frame() >= 5; });
    f.push_back(Frame());
}

Routine WhileBeforeFrameThree(Frames& f) {
    co_await WaitWhile([] { return Frame() < 3; });
    f.push_back(Frame());
}

// One row: the time scale, the routine to build, how many frames to run, and the exact frames in
// which it must resume.
struct WaitCase {
    const char* name;
    float timeScale;
    // A function and not a finished Routine, since the routine has to be built around the Frames
    // of the test that runs it.
    Routine (*make)(Frames&);
    int frames;
    Frames resumedAt;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaitTable : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTable, ResumesInTheExpectedFrames) {
    LogCapture log;
    Scene scene;
    auto* host = scene.CreateObject("host").AddComponent<Host>();
    // Must come before the start, because the first wait already begins inside StartRoutine.
    scene.GetTime().setTimeScale(GetParam().timeScale);
    Frames resumed;
    StartRoutine(*host, GetParam().make(resumed));
    for (int i = 0; i < GetParam().frames; ++i) scene.Step();
    EXPECT_EQ(resumed, GetParam().resumedAt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// One second ends in frame 60 at scale 1, so a frame lasts 1/60 s. Scale 2 halves that to 30,
// scale 0.5 doubles it to 120, and scale 0 leaves the list empty after 150 frames, while real
// seconds stay at 60. A half-second wait begun in frame 1 ends in frame 1 + 30 = 31.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineWaitTable,
    ::testing::Values(WaitCase{"NextFrameEachFrame", 1, TwoFrames, 5, {1, 2}},
                      WaitCase{"NextFrameUnderTimeScaleZero", 0, TwoFrames, 5, {1, 2}},
                      WaitCase{"SecondsAtScaleOne", 1, OneSecond, 90, {60}},
                      WaitCase{"SecondsAtScaleTwo", 2, OneSecond, 90, {30}},
                      WaitCase{"SecondsAtScaleHalf", 0.5f, OneSecond, 150, {120}},
                      WaitCase{"SecondsStandStillAtScaleZero", 0, OneSecond, 150, {}},
                      WaitCase{"SecondsCountFromTheWaitsStart", 1, HalfSecondAfterAFrame, 60, {1, 31}},
                      WaitCase{"ZeroOrNegativeSecondsWaitAFrame", 1, ZeroSeconds, 5, {1, 2}},
                      WaitCase{"RealSecondsAtScaleZero", 0, OneRealSecond, 90, {60}},
                      WaitCase{"RealSecondsAtScaleTwo", 2, OneRealSecond, 90, {60}},
                      WaitCase{"UntilATruePredicateStillWaitsAFrame", 1, UntilTrue, 5, {1}},
                      WaitCase{"UntilTestedEachFrame", 1, UntilFrameFive, 10, {5}},
                      WaitCase{"WhileTestedEachFrame", 1, WhileBeforeFrameThree, 10, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The recorders are declared before the scene and so outlive it, along with the routines that hold
// references to them.
class RoutineWaitTest : public ::testing::Test {
protected:
    LogCapture log;
    Journal journal;
    Frames frames;
    Scene scene;
    Host* host = scene.CreateObject("host").AddComponent<Host>();
};

// The 30 frames at scale 0 add nothing to the wait; it then needs 60 frames at scale 1 and ends in
// frame 90 of the 100 run.
TEST_F(RoutineWaitTest, SecondsResumeOnceTimeRunsAgain) {
    scene.GetTime().setTimeScale(0);
    StartRoutine(*host, OneSecond(frames));
    scene.RunFrames(30);
    scene.GetTime().setTimeScale(1);
    scene.RunFrames(70);
    EXPECT_EQ(frames, (Frames{90}));
}

// The routine is dropped in the same frame in which its body ends, so after one Step the handle is
// stale and the host's count is back to 0.
TEST_F(RoutineWaitTest, FirstStepRunsInsideStart) {
    auto body = [](Journal& j) -> Routine {
        j.push_back("first");
        co_await NextFrame();
        j.push_back("second");
    };
    const RoutineHandle handle = StartRoutine(*host, body(journal));
    EXPECT_EQ(journal, (Journal{"first"}));
    EXPECT_TRUE(IsRunning(handle));
    EXPECT_EQ(host->HostedRoutineCount(), 1u);
    scene.Step();
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_EQ(host->HostedRoutineCount(), 0u);
}

TEST_F(RoutineWaitTest, RoutineFinishingInItsFirstStepLeavesNothingRunning) {
    auto body = [](Journal& j) -> Routine {
        j.push_back("only");
        co_return;
    };
    const RoutineHandle handle = StartRoutine(*host, body(journal));
    EXPECT_EQ(journal, (Journal{"only"}));
    // The handle is not empty although the routine is over: an empty one stands for a start that
    // was refused.
    EXPECT_FALSE(handle.IsEmpty());
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_EQ(host->HostedRoutineCount(), 0u);
}

// ---- frame order ----

struct Stepper : Component {
    // Shared with the routine under test, so that component hooks and routine steps fall into one
    // sequence.
    Journal* journal = nullptr;
    explicit Stepper(Journal* j) : journal(j) {}
    void OnUpdate() override { journal->push_back(At("update")); }
    void OnLateUpdate() override { journal->push_back(At("late")); }
};

Routine FrameOrder(Journal& j) {
    j.push_back(At("first"));
    co_await EndOfFrame();
    j.push_back(At("end"));
    co_await NextFrame();
    j.push_back(At("next"));
    co_await EndOfFrame();
    j.push_back(At("end"));
}

// The end-of-frame wait yielded at frame 0 resumes in frame 1. The NextFrame yielded there leads
// to frame 2, after its update, and the next end-of-frame wait is still met within frame 2. Frame
// 3 holds just the component's entries.
TEST_F(RoutineWaitTest, NextFrameRunsAfterUpdateAndEndOfFrameAfterLateUpdate) {
    scene.CreateObject("stepper").AddComponent<Stepper>(&journal);
    StartRoutine(*host, FrameOrder(journal));  // outside a frame: its end-of-frame wait is the next frame's
    scene.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"first@0", "update@1", "late@1", "end@1", "update@2", "next@2", "late@2", "end@2",
                                "update@3", "late@3"}));
}

Routine EndTwice(Journal& j) {
    j.push_back(At("first"));
    co_await EndOfFrame();
    j.push_back(At("end"));
    co_await EndOfFrame();  // yielded in the EndOfFrame phase: the next frame's end
    j.push_back(At("end"));
}

struct StartsInUpdate : Component {
    Journal* journal = nullptr;
    bool started = false;
    explicit StartsInUpdate(Journal* j) : journal(j) {}
    void OnUpdate() override {
        journal->push_back(At("update"));
        // The exchange returns the old flag while setting it, so the first update starts the
        // routine and later ones do not.
        if (!std::exchange(started, true)) StartRoutine(*this, EndTwice(*journal));
    }
    void OnLateUpdate() override { journal->push_back(At("late")); }
};

// The routine starts in the middle of update 1, and its first wait is met after that frame's late
// update. The second is yielded during the end phase and must not be met again there, so it goes
// to frame 2.
TEST_F(RoutineWaitTest, EndOfFrameYieldedInsideAFrameResumesAtThatFramesEnd) {
    scene.CreateObject("starter").AddComponent<StartsInUpdate>(&journal);
    scene.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"update@1", "first@1", "late@1", "end@1", "update@2", "late@2", "end@2"}));
}

// OnUpdate runs before the routine phase of the same frame. A routine started there in frame 1
// must skip that phase, which gives 2 and 3 instead of 1 and 2.
TEST_F(RoutineWaitTest, NextFrameYieldedBeforeTheRoutinesPhaseStillWaitsAFrame) {
    struct Starter : Component {
        Frames* frames = nullptr;
        bool started = false;
        void OnUpdate() override {
            if (!std::exchange(started, true)) StartRoutine(*this, TwoFrames(*frames));
        }
    };
    auto* starter = scene.CreateObject("starter").AddComponent<Starter>();
    // Set after AddComponent but before the first frame, whose OnUpdate dereferences it.
    starter->frames = &frames;
    scene.RunFrames(4);
    EXPECT_EQ(frames, (Frames{2, 3}));
}

// ---- nested routines ----

Routine Child(Journal& j, int& destroyed, bool suspends) {
    // Lives in the nested frame, so it counts when the child is freed, apart from its parent.
    Guard guard(destroyed);
    j.push_back(At("child first"));
    // Without this wait the child runs to its end inside the parent's co_await.
    if (suspends) co_await NextFrame();
    j.push_back(At("child last"));
}

Routine Parent(Journal& j, int& destroyed) {
    j.push_back(At("parent first"));
    co_await Child(j, destroyed, false);
    j.push_back(At("parent between"));
    co_await Child(j, destroyed, true);
    j.push_back(At("parent last"));
}

// The first child does not suspend, so the parent goes on within frame 0 and reaches the second
// child. When that one ends in frame 1 the parent resumes in the same frame: nesting costs no
// extra frame.
TEST_F(RoutineWaitTest, NestedRoutineRunsAsPartOfItsParent) {
    int destroyed = 0;
    const RoutineHandle handle = StartRoutine(*host, Parent(journal, destroyed));
    EXPECT_EQ(journal, (Journal{"parent first@0", "child first@0", "child last@0", "parent between@0",
                                "child first@0"}));
    EXPECT_EQ(destroyed, 1);
    scene.Step();
    EXPECT_EQ(journal.back(), "parent last@1");
    EXPECT_EQ(journal[journal.size() - 2], "child last@1");
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(IsRunning(handle));
}

// The handle covers the whole chain. The parent is waiting on the child, so stopping it must free
// the child's frame too, and neither body continues.
TEST_F(RoutineWaitTest, StoppingAParentFreesTheNestedRoutine) {
    int destroyed = 0;
    auto parent = [](Journal& j, int& d) -> Routine {
        co_await Child(j, d, true);
        j.push_back("parent after child");
    };
    const RoutineHandle handle = StartRoutine(*host, parent(journal, destroyed));
    StopRoutine(handle);
    EXPECT_EQ(destroyed, 1);
    scene.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"child first@0"}));
}

// An exception leaves the child at the parent's co_await, like one from an ordinary call. Since
// the parent catches it, nothing is logged and the routine lives on.
TEST_F(RoutineWaitTest, ExceptionInANestedRoutineReachesItsParent) {
    auto child = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("child failed");
    };
    auto parent = [&](Journal& j) -> Routine {
        try {
            co_await child();
        } catch (const std::runtime_error& e) {
            j.push_back(At(std::string("caught ") + e.what()));
        }
        // Stands after the try block because C++ does not allow co_await inside a handler.
        co_await NextFrame();
        j.push_back(At("parent goes on"));
    };
    StartRoutine(*host, parent(journal));
    scene.RunFrames(3);
    EXPECT_EQ(journal, (Journal{"caught child failed@1", "parent goes on@2"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// With no handler on the way, the exception ends child and parent together. It must be logged
// once, not once per level, with the name of the host's object.
TEST_F(RoutineWaitTest, UncaughtExceptionInANestedRoutineEndsTheWholeRoutine) {
    int destroyed = 0;
    auto child = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("deep failure");
    };
    auto parent = [&](Journal& j, int& d) -> Routine {
        Guard guard(d);
        co_await child();
        j.push_back("unreached");
    };
    const RoutineHandle handle = StartRoutine(*host, parent(journal, destroyed));
    scene.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_EQ(log.Count("deep failure"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "host"));
}

// ---- waiting for another routine ----

Routine Frames3(int frames) {
    // With n frames it ends in frame n after the start; with 0 it does not suspend and is finished
    // when StartRoutine returns.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

Routine WaitFor(RoutineHandle target, Frames& f) {
    co_await target;
    f.push_back(Frame());
}

// The worker is started first and so runs first in the phase. Its end in frame 3 is seen by the
// waiter in that same frame.
TEST_F(RoutineWaitTest, WaitingOnAHandleGoesOnWhenTheTargetFinishes) {
    const RoutineHandle worker = StartRoutine(*host, Frames3(3));
    StartRoutine(*host, WaitFor(worker, frames));
    scene.RunFrames(5);
    EXPECT_EQ(frames, (Frames{3}));  // tested after the worker in the same phase
}

// The destroy is asked for after frame 4 and carried out at the end of frame 5, past that frame's
// routine phase, so the waiter notices in frame 6.
TEST_F(RoutineWaitTest, WaitingOnAHandleGoesOnWhenTheTargetIsStopped) {
    auto& other = scene.CreateObject("other");
    auto* otherHost = other.AddComponent<Host>();
    const RoutineHandle worker = StartRoutine(*otherHost, Frames3(100));
    StartRoutine(*host, WaitFor(worker, frames));
    scene.RunFrames(4);
    scene.Destroy(&other);
    scene.RunFrames(3);
    EXPECT_EQ(frames, (Frames{6}));  // destroyed at the end of frame 5
}

// A finished target and an empty handle are treated alike: the wait does not suspend, and both
// entries are made in frame 0 inside StartRoutine.
TEST_F(RoutineWaitTest, WaitingOnAHandleThatIsNotRunningGoesOnAtOnce) {
    const RoutineHandle finished = StartRoutine(*host, Frames3(0));
    StartRoutine(*host, WaitFor(finished, frames));
    StartRoutine(*host, WaitFor(RoutineHandle{}, frames));
    EXPECT_EQ(frames, (Frames{0, 0}));
}

// A routine waiting for its own end could not finish, so the wait is refused with an error and the
// body continues in the same frame.
TEST_F(RoutineWaitTest, WaitingOnItsOwnHandleIsLoggedAndGoesOn) {
    RoutineHandle self;
    auto body = [](RoutineHandle& me, Frames& f) -> Routine {
        co_await NextFrame();
        co_await me;
        f.push_back(Frame());
    };
    self = StartRoutine(*host, body(self, frames));
    scene.Step();
    EXPECT_EQ(frames, (Frames{1}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "its own handle"));
}

TEST_F(RoutineWaitTest, ThrowingPredicateIsLoggedAndEndsTheRoutine) {
    int destroyed = 0;
    auto body = [](int& d, Frames& f) -> Routine {
        Guard guard(d);
        // The return type must be spelled out, since a body that only throws would be deduced as
        // void.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
        f.push_back(Frame());
    };
    const RoutineHandle handle = StartRoutine(*host, body(destroyed, frames));
    // Its entries in frames 1 and 2 show that the throwing predicate does not disturb the other
    // routine, and that the failed body added none.
    StartRoutine(*host, TwoFrames(frames));
    scene.RunFrames(3);
    EXPECT_EQ(frames, (Frames{1, 2}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad predicate"));
}

} // namespace
