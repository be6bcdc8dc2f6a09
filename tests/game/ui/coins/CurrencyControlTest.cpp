/*
 * Changes the balance and follows, frame by frame, the number a counter shows on its way there. A
 * new counter starts at the balance; after each change it moves by a fifth of the gap per frame,
 * at least 1, and counts singly once no more than one such step is left. A further change measures
 * the gap again from the number on display.
 */
#include "tests/game/ui/coins/CoinsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CoinsTesting;

namespace {

class CurrencyControlTest : public CoinsFixture {
protected:
    // The amounts the counter shows, one a frame, until it shows `target` (at most `maxFrames`).
    std::vector<int32_t> CountTo(CurrencyControl& counter, int32_t target, int maxFrames = 200) {
        std::vector<int32_t> shown;
        // At least one frame is always stepped, since there is no last entry to compare before
        // that. If the target is never reached, the list ends without it and the caller's
        // comparison fails.
        for (int frame = 0; frame < maxFrames && (shown.empty() || shown.back() != target); ++frame) {
            testScene->Step();
            shown.push_back(std::stoi(Shown(counter)));
        }
        return shown;
    }
};

// Appends the run from one value to the other, up or down, with both ends included, so expected
// counts can be written as a few large steps and a tail of ones.
std::vector<int32_t> Then(std::vector<int32_t> first, int32_t from, int32_t to) {
    for (int32_t v = from; from <= to ? v <= to : v >= to; v += from <= to ? 1 : -1) first.push_back(v);
    return first;
}

struct CountCase {
    const char* name;
    int32_t from;
    int32_t to;
    std::vector<int32_t> shown;
};

class CurrencyControlCountTest : public CurrencyControlTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CurrencyControlCountTest, ShowsTheBalanceAtOnceThenCountsTowardEachChange) {
    const CountCase& c = GetParam();
    BootToHome(c.from);
    CurrencyControl& counter = MakeCounter("Counter");
    // The counter has shown nothing yet; its first frame puts the balance on display.
    testScene->Step();
    EXPECT_EQ(Shown(counter), std::to_string(c.from)) << "a new counter shows the balance on its first frame";

    Data().SetCurrencyAmount(c.to);
    // There is one entry per frame, so the comparison checks the pace as well as the values.
    EXPECT_EQ(CountTo(counter, c.to), c.shown);
    // Extra frames would reveal a counter that runs past its target.
    testScene->Step(3);
    EXPECT_EQ(Shown(counter), std::to_string(c.to)) << "it stops on the balance";
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, CurrencyControlCountTest,
    ::testing::Values(CountCase{"AFifthOfTheGapThenCoinByCoin", 150, 250, Then({170, 190, 210, 230}, 231, 250)},
                      CountCase{"APriceCountsDownTheSameWay", 300, 200, Then({280, 260, 240, 220}, 219, 200)},
                      CountCase{"AGapBelowFiveCountsByOne", 150, 153, {151, 152, 153}},
                      CountCase{"AGapOfFiveStepsByOne", 150, 155, {151, 152, 153, 154, 155}},
                      CountCase{"WhatEqualsTheStepIsCountedSingly", 150, 160, {152, 154, 156, 158, 159, 160}},
                      CountCase{"NegativeBalances", -10, -30, {-14, -18, -22, -26, -27, -28, -29, -30}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(CurrencyControlTest, ABalanceDroppingWhileCountingUpTurnsTheCountAtOnce) {
    BootToHome(150);
    CurrencyControl& counter = MakeCounter("Counter");
    testScene->Step();
    Data().SetCurrencyAmount(250);
    testScene->Step(2);
    ASSERT_EQ(Shown(counter), "190");

    Data().SetCurrencyAmount(100);  // gap 90: steps of 18
    // The new gap runs from the displayed 190, not from the abandoned target of 250. At 118 the
    // remaining 18 equals the step, and single counting begins.
    EXPECT_EQ(CountTo(counter, 100), Then({172, 154, 136, 118}, 117, 100));
}

TEST_F(CurrencyControlTest, CoinsLandingOneAfterAnotherAreFollowedByEveryCounterToTheSameEnd) {
    BootToHome(150);
    CurrencyControl& early = MakeCounter("Early");
    testScene->Step();
    std::vector<int32_t> earlyShown;
    CurrencyControl* late = nullptr;
    for (int coin = 0; coin < 20; ++coin) {
        Data().AdjustCurrencyAmount(5);
        // Both branches step exactly one frame, so the early counter keeps to one frame per coin.
        if (coin == 10) {
            late = &MakeCounter("Late");
            testScene->Step();
            EXPECT_EQ(Shown(*late), std::to_string(Balance())) << "a counter made mid-rain shows the balance at once";
        } else {
            testScene->Step();
        }
        earlyShown.push_back(std::stoi(Shown(early)));
    }
    // Each landing re-measures from where the count stands: it never overshoots or turns back.
    for (size_t i = 1; i < earlyShown.size(); ++i) {
        EXPECT_GE(earlyShown[i], earlyShown[i - 1]);
        // The limit is the balance after that landing: 155 for the first coin and 250 for the
        // twentieth.
        EXPECT_LE(earlyShown[i], 150 + 5 * static_cast<int32_t>(i + 1));
    }
    EXPECT_LT(earlyShown.back(), 250) << "still counting when the last coin lands";
    testScene->Step(40);
    EXPECT_EQ(Shown(early), "250");
    EXPECT_EQ(Shown(*late), "250");
}

} // namespace
