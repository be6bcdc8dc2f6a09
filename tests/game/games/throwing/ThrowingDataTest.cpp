/*
 * Plays a table of single throws against ThrowingData and checks the score, multiplier, attempts,
 * touchdowns and bonus mode that each one leaves. Every row starts a new object with five
 * attempts, so no row builds on another.
 */
#include "game/games/throwing/ThrowingData.h"

#include <gtest/gtest.h>

using namespace Zorvex::Project;

namespace {

TEST(ThrowingDataTest, CompletionsRaiseTheMultiplierAndOnlyFailuresCostAnAttempt) {
    struct Case {
        const char* what;
        int multiplier;
        int yards;  // -1000: a failed throw
        bool touchdown;
        int score, multiplierAfter, attemptsAfter, touchdowns;
    };
    const Case cases[] = {
        // 75 yards at x1, then the touchdown at the raised x2: 75 + 120.
        {"a 75-yard touchdown", 1, 75, true, 195, 2, 5, 1},
        {"a completion", 2, 20, false, 40, 3, 5, 0},
        {"brought down behind the line", 2, -4, false, -8, 3, 5, 0},
        {"at the top the multiplier stays", 5, 10, false, 50, 5, 5, 0},
        {"an incompletion", 4, -1000, false, 0, 1, 4, 0},
    };
    for (const Case& c : cases) {
        ThrowingData data;
        data.Initialize(5);
        data.SetMultiplier(c.multiplier);
        // The marker lies far outside real yardage, so a loss still counts as a completion: -4
        // yards at x2 scores -8 and raises the multiplier to 3.
        if (c.yards == -1000) {
            data.RegisterFailedThrow();
        } else {
            data.RegisterYardsGained(c.yards);
            if (c.touchdown) data.RegisterTouchdown();
        }
        EXPECT_EQ(data.score(), c.score) << c.what;
        EXPECT_EQ(data.multiplier(), c.multiplierAfter) << c.what;
        EXPECT_EQ(data.remainingAttempts(), c.attemptsAfter) << c.what;
        EXPECT_EQ(data.touchdowns(), c.touchdowns) << c.what;
        // Bonus mode goes with a multiplier above 1, so only the failed throw expects it off.
        EXPECT_EQ(data.IsBonusModeActive(), c.multiplierAfter > 1) << c.what;
    }
}

} // namespace
