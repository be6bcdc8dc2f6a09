/*
 * Checks a countdown timer by ticking it by hand with chosen amounts, so no result depends on real
 * time. Restore sets the duration and Begin starts the countdown; each tick lowers the time left,
 * runs the one-off listeners whose index matches the rounded rest, and raises Completed when zero
 * is reached. Listeners and the completion handler write to one journal, whose order the tests
 * compare. The last part calls disposed lap and countdown timers and compares the exact error
 * texts.
 */
#include "framework/CountdownTimer.h"

#include "framework/Errors.h"
#include "framework/LapTimer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel;

namespace {

using Journal = std::vector<std::string>;

class CountdownTimerTest : public ::testing::Test {
protected:
    // The handler is attached before any test starts the timer. It reads the time left while the
    // event is being raised, so the tests see what a subscriber would see.
    CountdownTimerTest() {
        timer.Completed += [this](CountdownTimer& t) {
            journal.push_back("completed");
            completedAt = t.CurrentTime();
        };
    }

    // Restore replaces the duration of 2 given to the constructor, and the countdown runs after
    // Begin.
    void Start(float seconds) {
        timer.Restore(seconds);
        timer.Begin();
    }
    void Step(float seconds) { timer.Tick(seconds); }
    // The listener owns its copy of the text but refers to the fixture's journal. Keep the
    // returned object if it is to be unsubscribed: copies of it count as the same listener.
    CountdownTimer::Listener Note(std::string text) {
        return [this, text](CountdownTimer&) { journal.push_back(text); };
    }

    CountdownTimer timer{2};
    Journal journal;
    // Stays at -1 until Completed runs, so it cannot be mistaken for the zero expected then.
    float completedAt = -1;
};

TEST_F(CountdownTimerTest, ListenersRunOnTheStepWhoseTimeLeftRoundsToTheirIndex) {
    Start(3.0f);
    timer.SubscribeOnce(3, Note("3"));
    timer.SubscribeOnce(2, Note("2"));
    Step(0.3f);  // 2.7 rounds to 3
    EXPECT_EQ(journal, Journal{"3"});
    Step(0.3f);  // 2.4 rounds to 2
    EXPECT_EQ(journal, (Journal{"3", "2"}));
    Step(0.3f);  // 2.1: index 2 again, but its listener was one-off
    EXPECT_EQ(journal, (Journal{"3", "2"}));
}

TEST_F(CountdownTimerTest, CompletesOnTheStepThatReachesZeroWithExactlyZeroLeft) {
    Start(3.0f);
    // Ten steps of 0.3 leave a few ten-millionths in single precision: not yet done.
    for (int i = 0; i < 10; ++i) Step(0.3f);
    EXPECT_TRUE(journal.empty());
    EXPECT_GT(timer.CurrentTime(), 0.0f);
    // This eleventh step overshoots to about -0.3, yet the handler is shown exactly zero.
    Step(0.3f);
    EXPECT_EQ(journal, Journal{"completed"});
    EXPECT_EQ(completedAt, 0.0f);
    EXPECT_FALSE(timer.IsRunning());
    Step(0.3f);
    EXPECT_EQ(journal.size(), 1u);
}

// The time left after one step is duration minus step, and runs says whether a listener at index
// should be called for it.
struct RoundingCase {
    const char* name;
    float duration;
    float step;
    int index;
    bool runs;
};

class CountdownRounding : public CountdownTimerTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(CountdownRounding, ListenerRunsOnlyWhenTheTimeLeftRoundsToIt) {
    const RoundingCase& c = GetParam();
    Start(c.duration);
    timer.SubscribeOnce(c.index, Note("listener"));
    Step(c.step);
    // Looks at the first entry because a step that also completes the countdown adds "completed"
    // after the listener's.
    EXPECT_EQ(!journal.empty() && journal.front() == "listener", c.runs);
}

// Halves round to the even neighbour, so 3.0 - 0.5 = 2.5 matches index 2 and not 3. Rounding uses
// the time before it is raised to zero: 1.0 - 1.5 = -0.5 rounds to 0 and runs the listener, while
// 1.0 - 1.6 = -0.6 rounds to -1 and does not. A long step passes over indexes: 5.0 - 3.0 = 2 never
// matches 4.
INSTANTIATE_TEST_SUITE_P(
    Countdown, CountdownRounding,
    ::testing::Values(RoundingCase{"ZeroWhenHalfBelowZero", 1.0f, 1.5f, 0, true},
                      RoundingCase{"NotZeroBelowHalf", 1.0f, 1.6f, 0, false},
                      RoundingCase{"HalfwayGoesToEvenBelow", 3.0f, 0.5f, 2, true},
                      RoundingCase{"HalfwayNotToOddAbove", 3.0f, 0.5f, 3, false},
                      RoundingCase{"JumpedIndexIsSkipped", 5.0f, 3.0f, 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountdownTimerTest, SkippedListenerStaysForALaterMatch) {
    Start(5.0f);
    const auto listener = Note("4");
    timer.SubscribeOnce(4, listener);
    Step(3.0f);
    // The time went from 5 to 2 without matching 4, and the true result shows that the listener is
    // still held.
    EXPECT_TRUE(timer.Unsubscribe(4, listener));
}

TEST_F(CountdownTimerTest, ListenersOfTheCompletingStepRunBeforeCompleted) {
    Start(1.0f);
    timer.SubscribeOnce(0, Note("0"));
    Step(1.0f);
    EXPECT_EQ(journal, (Journal{"0", "completed"}));
}

// A negative duration is stored as zero, so the first tick, however small, completes the
// countdown.
TEST_F(CountdownTimerTest, NegativeDurationCompletesOnTheFirstStep) {
    Start(-5.0f);
    EXPECT_EQ(timer.Duration(), 0.0f);
    Step(0.01f);
    EXPECT_EQ(journal, Journal{"completed"});
}

TEST_F(CountdownTimerTest, ResetGoesBackToTheDuration) {
    Start(4.0f);
    Step(1.5f);
    // Reset both stops the timer and restores the full 4 seconds, although 2.5 were left.
    timer.Reset();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.CurrentTime(), 4.0f);
}

TEST_F(CountdownTimerTest, SameListenerIsHeldOncePerIndex) {
    Start(3.0f);
    const auto listener = Note("twice?");
    timer.SubscribeOnce(3, listener);
    timer.SubscribeOnce(3, listener);
    Step(0.1f);
    EXPECT_EQ(journal, Journal{"twice?"});
}

TEST_F(CountdownTimerTest, Unsubscribing) {
    Start(3.0f);
    const auto a = Note("a");
    const auto b = Note("b");
    EXPECT_FALSE(timer.Unsubscribe(3, a));  // no observer for the index yet
    timer.SubscribeOnce(3, a);
    timer.SubscribeOnce(3, b);
    EXPECT_TRUE(timer.Unsubscribe(3, a));
    EXPECT_FALSE(timer.Unsubscribe(3, a));
    timer.UnsubscribeAll(3);
    timer.SubscribeOnce(2, a);
    timer.UnsubscribeAll();
    // These two steps leave 2.9 and 1.9, which round to 3 and 2. Both indexes used above are
    // visited, so a listener that had survived would show in the journal.
    Step(0.1f);
    Step(1.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CountdownTimerTest, ListenerMayEndEverythingFromInsideTheStep) {
    Start(3.0f);
    // The listener empties the collection it is being called from, which the timer has to cope
    // with in the middle of a step.
    timer.SubscribeOnce(3, [](CountdownTimer& t) { t.UnsubscribeAll(); });
    Step(0.1f);
    timer.SubscribeOnce(0, [](CountdownTimer& t) { t.Dispose(); });
    Step(2.9f);  // reaches zero, but the listener disposed the timer before it could complete
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(timer.IsDisposed());
}

TEST_F(CountdownTimerTest, DisposeRaisesDisposingOnceAlreadyDisposed) {
    std::vector<bool> disposedWhenRaised;
    // The flag is already true when the event is raised. The single entry expected below also
    // shows that a second Dispose raises nothing.
    timer.Disposing += [&disposedWhenRaised](ITimer& t) { disposedWhenRaised.push_back(t.IsDisposed()); };
    Start(3.0f);
    timer.Dispose();
    timer.Dispose();
    EXPECT_EQ(disposedWhenRaised, std::vector<bool>{true});
    EXPECT_EQ(timer.Duration(), 0.0f);
    EXPECT_EQ(timer.Disposing.Count(), 1);  // kept, unlike the lap timer
}

TEST_F(CountdownTimerTest, ArgumentChecksComeAfterTheDisposedCheck) {
    try {
        timer.SubscribeOnce(-1, Note("x"));
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The supplied 'timeIndex' cannot be below 0.");
        EXPECT_EQ(e.ParameterName(), "timeIndex");
    }
    EXPECT_THROW(timer.UnsubscribeAll(-1), ArgumentError);
    try {
        timer.Unsubscribe(-1, {});  // the index is checked before the listener
        FAIL() << "no error";
    } catch (const ArgumentError&) {
    }
    try {
        timer.SubscribeOnce(1, {});
        FAIL() << "no error";
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParameterName(), "listener");
    }
    timer.Dispose();
    // Index and listener are both bad here, yet the disposed state is what gets reported, so it is
    // checked first.
    EXPECT_THROW(timer.SubscribeOnce(-1, {}), InvalidOperationError);
}

// ---- refusals on a disposed timer, both kinds ----

struct DisposedCase {
    const char* name;
    // Each call receives both timers and uses one, which lets a single table cover both kinds.
    std::function<void(LapTimer&, CountdownTimer&)> call;
    const char* message;
};

class DisposedTimer : public ::testing::TestWithParam<DisposedCase> {};

TEST_P(DisposedTimer, RefusesWithTheFixedMessage) {
    LapTimer lap(0);
    CountdownTimer countdown(1);
    lap.Dispose();
    countdown.Dispose();
    try {
        GetParam().call(lap, countdown);
        FAIL() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// A real listener, so a refusal cannot come from the check for a missing one.
const auto kNoListener = [](CountdownTimer&) {};

// The texts are compared in full, so rewording a message in either timer means changing it here
// too. Unsubscribe and both forms of UnsubscribeAll share one text.
INSTANTIATE_TEST_SUITE_P(
    Timers, DisposedTimer,
    ::testing::Values(
        DisposedCase{"LapBegin", [](LapTimer& l, CountdownTimer&) { l.Begin(); },
                     "Cannot start a timer that has been disposed of."},
        DisposedCase{"CountdownBegin", [](LapTimer&, CountdownTimer& c) { c.Begin(); },
                     "Cannot start a timer that has been disposed of."},
        DisposedCase{"LapStop", [](LapTimer& l, CountdownTimer&) { l.Stop(); },
                     "Cannot stop a timer that has been disposed of."},
        DisposedCase{"CountdownReset", [](LapTimer&, CountdownTimer& c) { c.Reset(); },
                     "Cannot reset a timer that has been disposed of."},
        DisposedCase{"LapPause", [](LapTimer& l, CountdownTimer&) { l.Pause(); },
                     "Cannot pause a timer that has been disposed of."},
        DisposedCase{"CountdownResume", [](LapTimer&, CountdownTimer& c) { c.Resume(); },
                     "Cannot resume a timer that has been disposed of."},
        DisposedCase{"LapRestore", [](LapTimer& l, CountdownTimer&) { l.Restore(1); },
                     "Cannot restore a timer that has been disposed of."},
        DisposedCase{"CountdownRestore", [](LapTimer&, CountdownTimer& c) { c.Restore(1); },
                     "Cannot restore a timer that has been disposed of."},
        DisposedCase{"NewLap", [](LapTimer& l, CountdownTimer&) { l.NewLap(); },
                     "Cannot start new lap for a timer that has been disposed of."},
        DisposedCase{"SubscribeOnce", [](LapTimer&, CountdownTimer& c) { c.SubscribeOnce(1, kNoListener); },
                     "Cannot subscribe to a countdown timer that has been disposed of."},
        DisposedCase{"Unsubscribe", [](LapTimer&, CountdownTimer& c) { c.Unsubscribe(1, kNoListener); },
                     "Cannot unsubscribe from a countdown timer that has been disposed of."},
        DisposedCase{"UnsubscribeAllOfIndex", [](LapTimer&, CountdownTimer& c) { c.UnsubscribeAll(1); },
                     "Cannot unsubscribe from a countdown timer that has been disposed of."},
        DisposedCase{"UnsubscribeAll", [](LapTimer&, CountdownTimer& c) { c.UnsubscribeAll(); },
                     "Cannot unsubscribe from a countdown timer that has been disposed of."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
