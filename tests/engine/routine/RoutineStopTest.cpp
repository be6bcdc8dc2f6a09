/*
 * Checks that a routine ends, and that its coroutine frame is freed, when it is stopped, loses its
 * host, throws, is refused at start or goes down with the scene. The tests start routines on a
 * host, move the scene on by frames, then read counters or a journal for the steps that ran, and a
 * Guard or a shared token for the life of the frame. The expected numbers rest on StartRoutine
 * running the first step itself: a Counting routine has made 1 + n steps after n frames.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routines.h"
#include "tests/engine/routine/RoutineProbes.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace Engine;
using namespace RoutineProbes;

namespace {

// Loops without end, so whatever ends it must come from outside; destroyed then tells that the
// frame went, and steps how often it ran.
Routine Counting(int& steps, int& destroyed) {
    Guard guard(destroyed);
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

// Holds a copy of the token in its frame: the token's use count shows whether the frame is alive.
Routine Holding(std::shared_ptr<int> /*token*/, int& steps) {
    ++steps;
    co_await NextFrame();
    // Reached if a frame runs after the start; a count of 1 therefore means the routine was freed
    // while it waited here.
    ++steps;
}

// Member order matters: object needs scene, and host needs object. Since members are destroyed in
// reverse, log and journal outlive the scene.
class RoutineStopTest : public ::testing::Test {
protected:
    LogCapture log;
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("host");
    Host* host = object.AddComponent<Host>();
    int steps = 0, otherSteps = 0;
    int destroyed = 0, otherDestroyed = 0;
};

// ---- stopping ----

struct StopCase {
    const char* name;
    void (*stop)(Host& host, const RoutineHandle& blink);
    // True if the second routine on the same host must end as well.
    bool otherStops;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StopCase; failures then show the case name instead of raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class RoutineStopTable : public RoutineStopTest, public ::testing::WithParamInterface<StopCase> {};

// Both routines reach 3 steps: one in StartRoutine and two from the frames. After the stop two
// more frames run, so a stopped routine stays at 3 while a surviving one gets to 5.
TEST_P(RoutineStopTable, StopsAndFreesTheRoutine) {
    const RoutineHandle blink = StartRoutine(*host, Counting(steps, destroyed), "blink");
    const RoutineHandle other = StartRoutine(*host, Counting(otherSteps, otherDestroyed), "other");
    scene.RunFrames(2);
    GetParam().stop(*host, blink);
    EXPECT_EQ(destroyed, 1);  // its locals go at once
    EXPECT_FALSE(IsRunning(blink));
    EXPECT_EQ(IsRunning(other), !GetParam().otherStops);
    EXPECT_EQ(host->HostedRoutineCount(), GetParam().otherStops ? 0u : 1u);
    scene.RunFrames(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(otherSteps, GetParam().otherStops ? 3 : 5);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in StopCase.
// ByName and All also check the count that the stop call returns.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineStopTable,
    ::testing::Values(StopCase{"ByHandle", [](Host&, const RoutineHandle& h) { StopRoutine(h); }, false},
                      StopCase{"ByName", [](Host& host, const RoutineHandle&) { EXPECT_EQ(StopRoutine(host, "blink"), 1); },
                               false},
                      StopCase{"All", [](Host& host, const RoutineHandle&) { EXPECT_EQ(StopAllRoutines(host), 2); },
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// A handle must go on meaning the routine it was made for. Even when a later routine takes over
// the slot, the old handle compares unequal to the new one and cannot stop it.
TEST_F(RoutineStopTest, StaleHandleReadsAsStoppedAndStopsNothing) {
    const RoutineHandle first = StartRoutine(*host, Counting(steps, destroyed));
    StopRoutine(first);
    const RoutineHandle second = StartRoutine(*host, Counting(otherSteps, otherDestroyed));  // reuses the slot
    StopRoutine(first);
    EXPECT_FALSE(IsRunning(first));
    EXPECT_TRUE(IsRunning(second));
    EXPECT_NE(first, second);
    // An empty handle names no routine, so stopping it must leave the running one alone.
    StopRoutine(RoutineHandle{});
    EXPECT_TRUE(IsRunning(second));
    EXPECT_EQ(otherDestroyed, 0);
    EXPECT_EQ(scene.Service<Routines>().RunningCount(), 1);
}

// The same name is used on two hosts, so a lookup by name alone would stop both and return 2. An
// empty name matches nothing: it gives 0 and a warning.
TEST_F(RoutineStopTest, StopByNameStopsOnlyThatHostsRoutines) {
    auto* otherHost = scene.CreateObject("other").AddComponent<Host>();
    StartRoutine(*host, Counting(steps, destroyed), "blink");
    const RoutineHandle elsewhere = StartRoutine(*otherHost, Counting(otherSteps, otherDestroyed), "blink");
    EXPECT_EQ(StopRoutine(*host, "blink"), 1);
    EXPECT_TRUE(IsRunning(elsewhere));
    EXPECT_EQ(StopRoutine(*host, ""), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no name"));
}

// Destroying a coroutine that is still executing is undefined behaviour, so the stop can take
// effect no earlier than the next co_await. Here that wait is in the first step, so the routine is
// already gone when StartRoutine returns.
TEST_F(RoutineStopTest, RoutineStoppingItselfEndsWhenItNextSuspends) {
    auto body = [](Host& h, Journal& j, int& d) -> Routine {
        Guard guard(d);
        j.push_back("before");
        StopRoutine(h, "self");
        // Reads the Guard's counter from inside the running body: 0 means the frame outlived the
        // call that stopped it.
        j.push_back(d == 0 ? "still alive" : "gone too early");
        co_await NextFrame();
        j.push_back("after the wait");
    };
    const RoutineHandle handle = StartRoutine(*host, body(*host, journal, destroyed), "self");
    EXPECT_EQ(journal, (Journal{"before", "still alive"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_EQ(host->HostedRoutineCount(), 0u);
    scene.RunFrames(2);
    EXPECT_EQ(journal.size(), 2u);
}

// The handle exists only once StartRoutine has returned, so the body takes it by reference and
// reads it after its first wait. A copy made at the call would still be empty.
TEST_F(RoutineStopTest, RoutineStoppingItselfByHandleInALaterStep) {
    RoutineHandle self;
    auto body = [](RoutineHandle& me, int& s, int& d) -> Routine {
        Guard guard(d);
        co_await NextFrame();
        ++s;
        StopRoutine(me);
        // The stop takes hold at this wait, so the second increment is not reached and steps stays
        // at 1.
        co_await NextFrame();
        ++s;
    };
    self = StartRoutine(*host, body(self, steps, destroyed));
    scene.RunFrames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(destroyed, 1);
}

// The victim is suspended, not executing, so its frame can be destroyed inside the StopRoutine
// call. The journal proves the order: its entry comes before the killer's next line.
TEST_F(RoutineStopTest, StoppingAWaitingRoutineFromAStepFreesItAtOnce) {
    auto victimBody = [](Journal& j) -> Routine {
        // Writes to the journal on destruction, because a Guard would count the event but not show
        // when it came.
        struct Noted {
            Journal& j;
            ~Noted() { j.push_back("victim freed"); }
        } noted{j};
        co_await WaitSeconds(10);
    };
    const RoutineHandle victim = StartRoutine(*host, victimBody(journal));
    auto killer = [](RoutineHandle target, Journal& j) -> Routine {
        co_await NextFrame();
        StopRoutine(target);
        j.push_back("killer goes on");
    };
    StartRoutine(*host, killer(victim, journal));
    scene.Step();
    EXPECT_EQ(journal, (Journal{"victim freed", "killer goes on"}));
}

// The inner routine's first step runs inside the outer one's StartRoutine call, so outer is still
// on the call stack when it is stopped. It must finish its step and be freed at its own next wait,
// while inner carries on in frame 1.
TEST_F(RoutineStopTest, RoutineStartedInAStepMayStopTheOneStartingIt) {
    auto inner = [](Host& h, Journal& j) -> Routine {
        j.push_back("inner stops outer");
        StopRoutine(h, "outer");
        co_await NextFrame();
        j.push_back("inner goes on");
    };
    // Captures inner by reference through the lambda object, which must therefore live as long as
    // the routine may use it; both lambdas last until the test body ends.
    auto outer = [&](Host& h, Journal& j, int& d) -> Routine {
        Guard guard(d);
        StartRoutine(h, inner(h, j), "inner");
        j.push_back(d == 0 ? "outer finishes its step" : "outer freed while running");
        co_await NextFrame();
        j.push_back("outer goes on");
    };
    StartRoutine(*host, outer(*host, journal, destroyed), "outer");
    EXPECT_EQ(destroyed, 1);
    scene.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"inner stops outer", "outer finishes its step", "inner goes on"}));
}

// ---- the host's lifecycle ----

struct HostEndCase {
    const char* name;
    void (*end)(Scene& scene, SceneObject& object, Host& host);
    bool deferred;  // the routine still runs in the frame the destroy was asked in
};

void PrintTo(const HostEndCase& c, std::ostream* os) { *os << c.name; }

class RoutineHostEndTable : public RoutineStopTest, public ::testing::WithParamInterface<HostEndCase> {};

// The host sits on a child so that the table can end it through its parent too. Steps are 1 after
// the start and 2 after one frame; a deferred destroy lets one more frame run, giving 3.
TEST_P(RoutineHostEndTable, RoutineStopsWithItsHost) {
    auto& child = scene.CreateObject("child", &object.GetTransform());
    auto* childHost = child.AddComponent<Host>();
    const RoutineHandle handle = StartRoutine(*childHost, Counting(steps, destroyed));
    scene.Step();
    GetParam().end(scene, child, *childHost);
    if (GetParam().deferred) {
        EXPECT_TRUE(IsRunning(handle));
        scene.Step();
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(IsRunning(handle));
    // From here on just the scene, the handle and the counters are used, since the child and its
    // host may no longer exist.
    const int before = steps;
    scene.RunFrames(2);
    EXPECT_EQ(steps, before);
    EXPECT_EQ(steps, GetParam().deferred ? 3 : 2);
}

// The destroy requests take effect at the end of the next frame, whereas DestroyImmediate and
// deactivation free the routine within the call.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineHostEndTable,
    ::testing::Values(
        HostEndCase{"ObjectDestroyed", [](Scene& s, SceneObject& o, Host&) { s.Destroy(&o); }, true},
        HostEndCase{"ComponentDestroyed", [](Scene& s, SceneObject&, Host& h) { s.Destroy(&h); }, true},
        HostEndCase{"ParentDestroyed",
                    [](Scene& s, SceneObject& o, Host&) { s.Destroy(&o.GetTransform().Parent()->GetSceneObject()); },
                    true},
        HostEndCase{"DestroyedImmediately", [](Scene& s, SceneObject& o, Host&) { s.DestroyImmediate(&o); }, false},
        HostEndCase{"ObjectDeactivated", [](Scene&, SceneObject& o, Host&) { o.SetActive(false); }, false},
        HostEndCase{"ParentDeactivated",
                    [](Scene&, SceneObject& o, Host&) { o.GetTransform().Parent()->GetSceneObject().SetActive(false); },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// Deactivation ends the routine instead of pausing it, so steps stays at the 1 made in
// StartRoutine even though the object is active again for two frames.
TEST_F(RoutineStopTest, ReactivatingTheHostDoesNotResumeItsRoutines) {
    const RoutineHandle handle = StartRoutine(*host, Counting(steps, destroyed));
    object.SetActive(false);
    object.SetActive(true);
    scene.RunFrames(2);
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(host->HostedRoutineCount(), 0u);
}

// Disabling a component is weaker than deactivating its object: the routine keeps its pace and
// makes 1 + 2 = 3 steps.
TEST_F(RoutineStopTest, DisablingTheHostAloneKeepsItsRoutinesRunning) {
    const RoutineHandle handle = StartRoutine(*host, Counting(steps, destroyed));
    host->SetEnabled(false);
    scene.RunFrames(2);
    EXPECT_TRUE(IsRunning(handle));
    EXPECT_EQ(steps, 3);
}

// A routine can be hosted by a component other than Host, and the object's state governs it in the
// same way.
TEST_F(RoutineStopTest, RoutineOnATransformStopsWhenItsObjectGoesInactive) {
    const RoutineHandle handle = StartRoutine(object.GetTransform(), Counting(steps, destroyed));
    object.SetActive(false);
    scene.Step();
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_EQ(destroyed, 1);
}

struct RefusedCase {
    const char* name;
    void (*prepare)(Scene& scene, SceneObject& object, Host& host);
    // Text that the logged error must contain.
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RoutineRefusedTable : public RoutineStopTest, public ::testing::WithParamInterface<RefusedCase> {};

// Calling Holding builds the frame without running its body, so steps at 0 shows that the refusal
// came before the first step. The log must name the object as well as the reason.
TEST_P(RoutineRefusedTable, StartIsRefusedLoggedAndTheRoutineDropped) {
    auto& child = scene.CreateObject("refusing-host", &object.GetTransform());
    auto* childHost = child.AddComponent<Host>();
    GetParam().prepare(scene, child, *childHost);
    auto token = std::make_shared<int>(0);
    const RoutineHandle handle = StartRoutine(*childHost, Holding(token, steps));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(token.use_count(), 1);  // the frame was freed
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refusing-host"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason));
    EXPECT_EQ(childHost->HostedRoutineCount(), 0u);
}

// The parent cases leave the child's own state untouched, so the check has to take the ancestors
// into account. In the destroy cases the request is still pending, which keeps the host pointer
// usable.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineRefusedTable,
    ::testing::Values(
        RefusedCase{"InactiveObject", [](Scene&, SceneObject& o, Host&) { o.SetActive(false); }, "inactive"},
        RefusedCase{"InactiveParent",
                    [](Scene&, SceneObject& o, Host&) { o.GetTransform().Parent()->GetSceneObject().SetActive(false); },
                    "inactive"},
        RefusedCase{"ObjectBeingDestroyed", [](Scene& s, SceneObject& o, Host&) { s.Destroy(&o); }, "destroyed"},
        RefusedCase{"HostBeingDestroyed", [](Scene& s, SceneObject&, Host& h) { s.Destroy(&h); }, "destroyed"},
        RefusedCase{"ParentBeingDestroyed",
                    [](Scene& s, SceneObject& o, Host&) { s.Destroy(&o.GetTransform().Parent()->GetSceneObject()); },
                    "destroyed"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- exceptions and frames ----

TEST_F(RoutineStopTest, ExceptionInAStepIsLoggedWithTheHostAndOthersGoOn) {
    // Throws from an object with a name of its own, so the log check can tell this host from the
    // survivor's.
    auto* thrower = scene.CreateObject("thrower-host").AddComponent<Host>();
    auto failing = [](int& d) -> Routine {
        Guard guard(d);
        co_await NextFrame();
        throw std::runtime_error("kaput");
    };
    const RoutineHandle failed = StartRoutine(*thrower, failing(otherDestroyed), "fails");
    const RoutineHandle survivor = StartRoutine(*host, Counting(steps, destroyed));
    // The throw comes in frame 1, yet the survivor gets all three frames: 1 + 3 = 4 steps.
    scene.RunFrames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kaput"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'fails' on thrower-host"));
    EXPECT_FALSE(IsRunning(failed));
    EXPECT_EQ(otherDestroyed, 1);
    EXPECT_EQ(thrower->HostedRoutineCount(), 0u);
    EXPECT_TRUE(IsRunning(survivor));
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineStopTest, ExceptionInTheFirstStepEndsTheRoutineInsideStart) {
    auto failing = []() -> Routine {
        throw std::runtime_error("at once");
        // Not reached, but needed: without a co_ keyword the lambda would be an ordinary function
        // and would throw at the call, before StartRoutine is entered.
        co_return;
    };
    const RoutineHandle handle = StartRoutine(*host, failing());
    EXPECT_FALSE(IsRunning(handle));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "at once"));
    EXPECT_EQ(host->HostedRoutineCount(), 0u);
}

// An unstarted Routine owns its frame. The token count is 2, one for the local and one for the
// copy in the frame; the move hands the frame over, and the end of the block frees it once.
TEST_F(RoutineStopTest, UnstartedRoutineFreesItsFrame) {
    auto token = std::make_shared<int>(0);
    {
        Routine routine = Holding(token, steps);
        EXPECT_EQ(token.use_count(), 2);
        Routine moved = std::move(routine);
        EXPECT_FALSE(routine.IsValid());
        EXPECT_TRUE(moved.IsValid());
    }
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(steps, 0);
}

// The first start takes the frame out of routine, so the second has nothing to run and must return
// an empty handle with an error.
TEST_F(RoutineStopTest, StartingAMovedFromRoutineIsLogged) {
    auto token = std::make_shared<int>(0);
    Routine routine = Holding(token, steps);
    StartRoutine(*host, std::move(routine));
    const RoutineHandle again = StartRoutine(*host, std::move(routine));  // NOLINT: moved from on purpose
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty Routine"));
}

// Uses no fixture, because the scene has to die inside the test while the token lives on. Steps
// stays at 1: teardown frees the waiting frame without resuming it.
TEST(RoutineTeardown, SceneTeardownFreesRunningRoutines) {
    auto token = std::make_shared<int>(0);
    int steps = 0;
    {
        Scene scene;
        auto* host = scene.CreateObject("host").AddComponent<Host>();
        StartRoutine(*host, Holding(token, steps));
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(steps, 1);
}

} // namespace
