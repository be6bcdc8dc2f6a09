#include "game/games/catching/CatchingData.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zorvex::Project {
namespace {

// A ball: caught with a target's points, or missed (0).
struct Case {
    const char* name;
    std::vector<int> balls;
    int score;
    int multiplier;
    int attempts;
};

class CatchingDataRules : public ::testing::TestWithParam<Case> {};

TEST_P(CatchingDataRules, CatchesScoreTimesTheMultiplierAndMissesCostAnAttempt) {
    CatchingData data;
    data.Initialize(5);
    for (const int points : GetParam().balls) {
        if (points > 0) data.RegisterCatch(points);
        else data.RegisterMiss();
    }
    EXPECT_EQ(data.score(), GetParam().score);
    EXPECT_EQ(data.multiplier(), GetParam().multiplier);
    EXPECT_EQ(data.remainingAttempts(), GetParam().attempts);
}

INSTANTIATE_TEST_SUITE_P(
    Balls, CatchingDataRules,
    ::testing::Values(
        // A small target at x1, then at x2.
        Case{"SmallTwice", {100, 100}, 300, 3, 5},
        // Four catches raise the multiplier to 5; a small target still moving is worth 200, x5.
        Case{"MovingSmallAtFive", {25, 25, 25, 25, 200}, 25 + 50 + 75 + 100 + 1000, 5, 5},
        // A miss at x4: back to 1, one attempt fewer, the score kept.
        Case{"MissAtFour", {50, 50, 50, 0}, 50 + 100 + 150, 1, 4},
        // Misses past the last attempt stay at none left.
        Case{"MoreMissesThanAttempts", {0, 0, 0, 0, 0, 0}, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Zorvex::Project
