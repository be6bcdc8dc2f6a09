/*
 * Puts a fresh RunningData through one run per case and checks the totals, as well as the points
 * announced by its score event.
 */
#include "game/games/running/RunningData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zorvex::Project;

namespace {

TEST(RunningDataTest, RunsScoreYardsTimesTheMultiplierAndTouchdownsKeepTheAttempt) {
    struct Case {
        const char* what;
        int multiplier;
        int start, end;
        int scoreAdded, multiplierAfter, attemptsAfter, touchdowns;
    };
    // A run is scored as the running game does: yards, then a touchdown or a used attempt.
    const Case cases[] = {
        {"a run from 75 to 40 at x3", 3, 75, 40, 105, 1, 3, 0},
        {"a touchdown from 30 at x5", 5, 30, 0, 150 + 300, 5, 4, 1},
        {"a touchdown from 75 at x1", 1, 75, 0, 75 + 60, 2, 4, 1},
        {"no gain", 2, 50, 50, 0, 1, 3, 0},
    };
    for (const Case& c : cases) {
        RunningData data;
        data.Initialize(4);
        data.SetMultiplier(c.multiplier);
        std::vector<int> scoreEvents;
        data.OnScoreChange += [&](int, int added) { scoreEvents.push_back(added); };
        // The yards are scored first, at the multiplier the run began with: 35 yards at x3 give
        // 105. A touchdown then adds 60 at that same multiplier before raising it, so 75 yards at
        // x1 end at 75 + 60 and x2, while x5 stays at 5.
        data.RegisterYardsGained(c.start - c.end);
        // A used attempt puts the multiplier back to 1, even after a run without gain.
        if (c.end == 0) data.RegisterTouchdown();
        else data.RegisterConsumedAttempt();
        EXPECT_EQ(data.score(), c.scoreAdded) << c.what;
        EXPECT_EQ(data.multiplier(), c.multiplierAfter) << c.what;
        EXPECT_EQ(data.remainingAttempts(), c.attemptsAfter) << c.what;
        EXPECT_EQ(data.touchdowns(), c.touchdowns) << c.what;
        int sum = 0;
        for (int added : scoreEvents) sum += added;
        EXPECT_EQ(sum, c.scoreAdded) << c.what << ": the HUD's score flashes add up";
    }
}

} // namespace
