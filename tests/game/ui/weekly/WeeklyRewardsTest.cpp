#include "game/ui/weekly/WeeklyRewards.h"

#include <gtest/gtest.h>

#include <ostream>

using Zorvex::Project::WeeklyChallenge;
using Zorvex::Project::UI::WeeklyRewards;

namespace {

constexpr int NONE = WeeklyChallenge::NO_TIER;

struct PaymentCase {
    const char* name;
    int32_t score;
    int tierBefore;
    WeeklyRewards::Payments payments;  // first place first
};

void PrintTo(const PaymentCase& c, std::ostream* os) { *os << c.name; }

class WeeklyRewardsTest : public testing::TestWithParam<PaymentCase> {};

// Thresholds 1200 800 450 220 80. A place pays its reward the first time it is reached in a week
// and first place pays 50 each time it is reached again; a score equal to a threshold reaches it.
TEST_P(WeeklyRewardsTest, PaysEachPlaceReachedForTheFirstTimeAndFirstPlaceAgain) {
    WeeklyChallenge challenge;
    challenge.Scores = {1200, 800, 450, 220, 80};
    const PaymentCase& c = GetParam();
    EXPECT_EQ(WeeklyRewards::PaymentsFor(&challenge, c.score, c.tierBefore), c.payments);
}

INSTANTIATE_TEST_SUITE_P(
    Places, WeeklyRewardsTest,
    testing::Values(PaymentCase{"NoneBelowFifth", 79, NONE, {0, 0, 0, 0, 0}},
                    PaymentCase{"NoneFifthExactly", 80, NONE, {0, 0, 0, 0, 10}},
                    PaymentCase{"NoneFirst", 5000, NONE, {100, 40, 30, 20, 10}},
                    PaymentCase{"ThirdSecond", 800, 3, {0, 40, 0, 0, 0}},
                    PaymentCase{"ThirdFirst", 1200, 3, {100, 40, 0, 0, 0}},
                    PaymentCase{"ThirdThirdAgain", 700, 3, {0, 0, 0, 0, 0}},
                    PaymentCase{"FirstFirstAgain", 1200, 1, {50, 0, 0, 0, 0}},
                    PaymentCase{"FirstSecond", 1199, 1, {0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeeklyRewardsNoChallengeTest, PaysNothing) {
    EXPECT_EQ(WeeklyRewards::Total(WeeklyRewards::PaymentsFor(nullptr, 5000, NONE)), 0);
}

} // namespace
