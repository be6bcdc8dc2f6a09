#include "framework/LapTimer.h"

#include "framework/Errors.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zorvex::Tandrel;

namespace {

class LapTimerTest : public ::testing::Test {
protected:
    LapTimerTest() {
        timer.Interval += [this](LapTimer&) { ++intervals; };
        timer.Begin();
    }
    void Step(float seconds) { timer.Tick(seconds); }

    LapTimer timer{4};
    int intervals = 0;
};

TEST_F(LapTimerTest, IntervalComesOncePerSecondAndKeepsTheRemainder) {
    for (int i = 0; i < 3; ++i) Step(0.4f);
    EXPECT_EQ(intervals, 1);  // after the third step
    EXPECT_NEAR(timer.CurrentTime(), 1.2f, 1e-6f);
    Step(0.79f);  // 0.2 kept + 0.79 is still short of a second
    EXPECT_EQ(intervals, 1);
    Step(0.02f);
    EXPECT_EQ(intervals, 2);
}

TEST_F(LapTimerTest, LongStepRaisesOneIntervalAndLeavesTheRestForTheNext) {
    Step(2.5f);
    EXPECT_EQ(intervals, 1);
    Step(0.0f);
    EXPECT_EQ(intervals, 2);
    Step(0.0f);
    EXPECT_EQ(intervals, 2);  // 0.5 left
}

TEST_F(LapTimerTest, NewLapRecordsTheLapAndRestartsTheSecond) {
    for (int i = 0; i < 5; ++i) Step(0.5f);
    EXPECT_EQ(intervals, 2);
    timer.NewLap();
    EXPECT_EQ(timer.LapTimes(), std::vector<float>{2.5f});
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    Step(0.5f);
    EXPECT_EQ(intervals, 2);  // the half second counted before the lap is gone
    Step(0.5f);
    EXPECT_EQ(intervals, 3);
}

TEST_F(LapTimerTest, RestoreReplacesTimeAndLapsButNotTheRunningState) {
    timer.NewLap();
    const std::vector<float> laps{1.0f, 2.0f};
    timer.Restore(-5.0f, laps);
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    EXPECT_EQ(timer.LapTimes(), laps);
    EXPECT_TRUE(timer.IsRunning());
    timer.Restore(3.0f);
    EXPECT_TRUE(timer.LapTimes().empty());
    EXPECT_EQ(timer.CurrentTime(), 3.0f);
}

TEST_F(LapTimerTest, PauseAndResumeOnlyActWhereTheyMeanSomething) {
    timer.Pause();
    Step(1.0f);
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    EXPECT_EQ(intervals, 0);
    timer.Resume();
    EXPECT_FALSE(timer.IsPaused());
    timer.Resume();  // running and not paused: nothing
    EXPECT_TRUE(timer.IsRunning());

    timer.Stop();
    timer.Pause();  // stopped: nothing
    EXPECT_FALSE(timer.IsPaused());
    timer.Begin();
    Step(1.0f);
    EXPECT_EQ(timer.CurrentTime(), 1.0f);  // the counted time survived Stop
}

TEST_F(LapTimerTest, ResetStopsAndClearsEverything) {
    Step(0.7f);
    timer.NewLap();
    Step(0.7f);
    timer.Reset();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    EXPECT_TRUE(timer.LapTimes().empty());
    timer.Begin();
    Step(0.7f);
    EXPECT_EQ(intervals, 0);  // what was counted toward a second before the reset is gone
}

TEST_F(LapTimerTest, DisposeRaisesDisposingOnceWhileStillLive) {
    std::vector<bool> disposedWhenRaised;
    timer.Disposing += [&disposedWhenRaised](ITimer& t) {
        disposedWhenRaised.push_back(t.IsDisposed());
        t.Dispose();  // a second dispose from inside changes nothing
    };
    Step(0.5f);
    timer.Dispose();
    timer.Dispose();
    EXPECT_EQ(disposedWhenRaised, std::vector<bool>{false});
    EXPECT_TRUE(timer.IsDisposed());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    EXPECT_EQ(timer.Disposing.Count(), 0);
    Step(2.0f);  // ticking a disposed timer is allowed and does nothing
    EXPECT_EQ(intervals, 0);
}

} // namespace
