/*
 * Checks when delayed and repeating callbacks run, counted in frames, and what cancels them. Tests
 * schedule calls on a host component or on the scene itself, step the scene, and compare a journal
 * of entries such as "b@6", meaning that b ran in frame 6. The expected numbers follow from 60
 * frames per second of unscaled time, so a delay of 0.1 falls in frame 6. Calls are tied to their
 * host's lifetime, except detached ones, which belong to the scene.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "tests/engine/routine/RoutineProbes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace Engine;
using namespace RoutineProbes;

namespace {

// A row of the timing table: how to schedule one call, how long to run, and the frames in which it
// must fire.
struct InvokeCase {
    const char* name;
    float timeScale;
    double delay;
    double repeatRate;  // 0: a single call
    int frames;
    // Frame numbers start at 1 for the first step; an empty list means the call is never due
    // within `frames`.
    Frames calledAt;
};

void PrintTo(const InvokeCase& c, std::ostream* os) { *os << c.name; }

class DelayedCallTable : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(DelayedCallTable, CallsInTheExpectedFrames) {
    LogCapture log;
    Scene scene;
    auto* host = scene.CreateObject("host").AddComponent<Host>();
    // Set before the call is scheduled, so that the whole delay passes at this scale.
    scene.GetTime().setTimeScale(GetParam().timeScale);
    Frames called;
    auto note = [&called] { called.push_back(Frame()); };
    const bool accepted = GetParam().repeatRate > 0
                              ? InvokeRepeating(*host, "tick", note, GetParam().delay, GetParam().repeatRate)
                              : Invoke(*host, "tick", note, GetParam().delay);
    EXPECT_TRUE(accepted);
    for (int i = 0; i < GetParam().frames; ++i) scene.Step();
    EXPECT_EQ(called, GetParam().calledAt);
    // A repeating call stays pending after it fires, a single one does not. With an empty list the
    // single call has not fired yet, so it must still be waiting.
    EXPECT_EQ(IsInvoking(*host, "tick"), GetParam().repeatRate > 0 || GetParam().calledAt.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// At scale 1 a delay of 0.5 takes 30 frames; at scale 2 each frame counts double, so it takes 15.
// In the last row the second call is due at 0.75, or 22.5 frames, and runs in frame 23. The third
// is due at 1.0, frame 30. Counting the interval from the late second call would give 31, so due
// times must advance from the previous due time.
INSTANTIATE_TEST_SUITE_P(
    Routine, DelayedCallTable,
    ::testing::Values(InvokeCase{"HalfSecond", 1, 0.5, 0, 60, {30}},
                      InvokeCase{"HalfSecondAtScaleTwo", 2, 0.5, 0, 60, {15}},
                      InvokeCase{"StandsStillAtScaleZero", 0, 0.5, 0, 60, {}},
                      InvokeCase{"NoDelayRunsInTheNextFrame", 1, 0, 0, 5, {1}},
                      InvokeCase{"NegativeDelayCountsAsNone", 1, -3, 0, 5, {1}},
                      InvokeCase{"Repeating", 1, 0.5, 0.25, 60, {30, 45, 60}},
                      InvokeCase{"RepeatingAtScaleTwo", 2, 0.5, 0.25, 30, {15, 23, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

class DelayedCallsTest : public ::testing::Test {
protected:
    LogCapture log;
    // Declared before `scene`, so it is destroyed after it and callbacks held by the scene never
    // refer to a dead journal.
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("host");
    Host* host = object.AddComponent<Host>();

    std::function<void()> Note(std::string what) {
        // At is evaluated when the callback runs, so the entry records the frame of the call and
        // not that of the scheduling.
        return [this, what] { journal.push_back(At(what)); };
    }
};

TEST_F(DelayedCallsTest, CancelByNameLeavesTheOthers) {
    Invoke(*host, "a", Note("a"), 0.1);
    Invoke(*host, "b", Note("b"), 0.1);
    InvokeRepeating(*host, "a", Note("a repeating"), 0.1, 0.1);
    // The single call and the repeating one share the name, and both are removed.
    EXPECT_EQ(CancelInvoke(*host, "a"), 2);
    EXPECT_FALSE(IsInvoking(*host, "a"));
    EXPECT_TRUE(IsInvoking(*host, "b"));
    scene.RunFrames(10);
    EXPECT_EQ(journal, (Journal{"b@6"}));
    EXPECT_FALSE(IsInvoking(*host));
}

TEST_F(DelayedCallsTest, CancelAllOfAHost) {
    auto* other = scene.CreateObject("other").AddComponent<Host>();
    Invoke(*host, "a", Note("a"), 0.1);
    InvokeRepeating(*host, "b", Note("b"), 0.1, 0.1);
    Invoke(*other, "a", Note("other"), 0.1);
    // The count covers this host only; the other host's call has the same name "a" and still runs.
    EXPECT_EQ(CancelInvoke(*host), 2);
    EXPECT_FALSE(IsInvoking(*host));
    scene.RunFrames(10);
    EXPECT_EQ(journal, (Journal{"other@6"}));
}

TEST_F(DelayedCallsTest, CallbackMayCancelItselfAndAddCalls) {
    int calls = 0;
    InvokeRepeating(
        *host, "tick",
        [&] {
            journal.push_back(At("tick"));
            if (++calls == 2) {
                // Cancels the entry whose callback is running at this moment, so the scheduler has
                // to cope with its list changing during a call.
                CancelInvoke(*host, "tick");
                // A delay of 0 means the next frame even when asked for from inside a callback,
                // hence after@3 and not after@2.
                Invoke(*host, "after", Note("after"), 0);
            }
        },
        0, 1.0 / 60.0);
    scene.RunFrames(5);
    EXPECT_EQ(journal, (Journal{"tick@1", "tick@2", "after@3"}));
}

TEST_F(DelayedCallsTest, SingleCallIsNoLongerPendingWhileItRuns) {
    // Starts as true so that the test fails if the callback never runs.
    bool pendingInside = true;
    Invoke(*host, "once", [&] { pendingInside = IsInvoking(*host, "once"); }, 0);
    scene.Step();
    EXPECT_FALSE(pendingInside);
}

TEST_F(DelayedCallsTest, DestroyingTheHostCancelsItsCalls) {
    auto& doomed = scene.CreateObject("doomed");
    auto* doomedHost = doomed.AddComponent<Host>();
    Invoke(*doomedHost, "late", Note("doomed single"), 0.5);
    InvokeRepeating(*doomedHost, "tick", Note("doomed repeating"), 0.2, 0.2);
    Invoke(*host, "late", Note("survivor"), 0.5);
    scene.RunFrames(5);
    // Frame 5 comes before either doomed call is due: the repeating one at frame 12, the single
    // one at 30.
    scene.Destroy(&doomed);
    scene.RunFrames(40);
    EXPECT_EQ(journal, (Journal{"survivor@30"}));
}

TEST_F(DelayedCallsTest, DetachedCallOutlivesWhoeverAskedForIt) {
    auto& screen = scene.CreateObject("screen");
    auto* screenHost = screen.AddComponent<Host>();
    // The screen asks for a payout later and is gone well before it is due.
    EXPECT_TRUE(InvokeDetached(scene, "payout", Note("payout"), 0.5));
    // Same name and delay as the detached call, so a journal with one entry shows that only the
    // host's own call died with it.
    Invoke(*screenHost, "payout", Note("screen's own"), 0.5);
    scene.RunFrames(5);
    scene.Destroy(&screen);
    // Cancelling the hosts' calls by name or in bulk leaves it alone.
    EXPECT_EQ(CancelInvoke(*host, "payout"), 0);
    EXPECT_EQ(CancelInvoke(*host), 0);
    EXPECT_TRUE(scene.Service<DelayedCalls>().IsInvokingDetached("payout"));
    // Brings the total to 45 frames, well past frame 30 where the payout is due.
    scene.RunFrames(40);
    EXPECT_EQ(journal, (Journal{"payout@30"}));
    EXPECT_FALSE(scene.Service<DelayedCalls>().IsInvokingDetached("payout"));
}

TEST_F(DelayedCallsTest, DetachedCallCancelledByName) {
    auto& calls = scene.Service<DelayedCalls>();
    calls.InvokeDetached("a", Note("a"), 0.1);
    calls.InvokeDetached("b", Note("b"), 0.1);
    Invoke(*host, "a", Note("host a"), 0.1);
    // Returns 1, not 2: cancelling detached calls does not touch a host's call of the same name.
    EXPECT_EQ(calls.CancelDetached("a"), 1);
    EXPECT_FALSE(calls.IsInvokingDetached("a"));
    EXPECT_TRUE(IsInvoking(*host, "a"));
    scene.RunFrames(10);
    // Both are due in frame 6 and run in the order they were scheduled.
    EXPECT_EQ(journal, (Journal{"b@6", "host a@6"}));
    EXPECT_FALSE(calls.InvokeDetached("c", nullptr, 1));
    EXPECT_TRUE(log.Contains("no callback"));
}

TEST_F(DelayedCallsTest, DeactivatingTheHostDoesNotCancelItsCalls) {
    InvokeRepeating(*host, "tick", Note("tick"), 0.5, 0.5);
    // Only destroying the host ends its calls; an inactive host keeps its schedule and its timing.
    object.SetActive(false);
    EXPECT_TRUE(IsInvoking(*host, "tick"));
    scene.RunFrames(60);
    EXPECT_EQ(journal, (Journal{"tick@30", "tick@60"}));
}

TEST_F(DelayedCallsTest, ExceptionInACallbackIsLoggedAndRepeatingGoesOn) {
    int calls = 0;
    InvokeRepeating(
        *host, "flaky",
        [&] {
            ++calls;
            throw std::runtime_error("callback failed");
        },
        0, 1.0 / 60.0);
    // Due in the same frame as the first throw and scheduled after it, so it shows that an
    // exception does not stop the calls behind it.
    Invoke(*host, "other", Note("other"), 0);
    scene.RunFrames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(journal, (Journal{"other@1"}));
    // One message for each of the three throws, so repeated failures are not merged.
    EXPECT_EQ(log.Count("callback failed"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'flaky' on host"));
}

struct RefusedInvokeCase {
    const char* name;
    // A plain function pointer, so the rows can use only lambdas without captures; scene and host
    // come in as arguments.
    bool (*ask)(Scene& scene, Host& host);
    const char* reason;
};

void PrintTo(const RefusedInvokeCase& c, std::ostream* os) { *os << c.name; }

class DelayedCallRefusedTable : public ::testing::TestWithParam<RefusedInvokeCase> {};

TEST_P(DelayedCallRefusedTable, IsRefusedAndLogged) {
    LogCapture log;
    Scene scene;
    auto* host = scene.CreateObject("host").AddComponent<Host>();
    EXPECT_FALSE(GetParam().ask(scene, *host));
    // A refused request must leave nothing pending. In the destroyed-host row this still reads the
    // host, which works only because no frame has been stepped since.
    EXPECT_FALSE(IsInvoking(*host));
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Routine, DelayedCallRefusedTable,
    ::testing::Values(
        RefusedInvokeCase{"ZeroRepeatRate", [](Scene&, Host& h) { return InvokeRepeating(h, "r", [] {}, 0, 0); },
                          "repeat rate"},
        RefusedInvokeCase{"NaNDelay", [](Scene&, Host& h) { return Invoke(h, "n", [] {}, std::nan("")); },
                          "not a number"},
        RefusedInvokeCase{"NoCallback", [](Scene&, Host& h) { return Invoke(h, "e", nullptr, 1); }, "no callback"},
        RefusedInvokeCase{"HostBeingDestroyed",
                          [](Scene& s, Host& h) {
                              // Destroy comes first within the same frame, so the host still
                              // exists for Invoke to examine but is already on its way out.
                              s.Destroy(&h);
                              return Invoke(h, "d", [] {}, 1);
                          },
                          "being destroyed"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
