/*
 * Checks the easing curves against a table with one row for each Ease: exact values at both ends
 * and a known value at the midpoint. Further tests pin the table to the enum, the clamping of
 * progress and the overshoot of OutBack.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

using namespace Engine;

namespace {

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5; every curve is 0 at 0 and 1 at 1
};

// Declared in the unnamed namespace but used below it, which works because both are in the same
// file.
class EaseTable : public ::testing::TestWithParam<EaseCase> {};

// Values at the midpoint from the closed forms: sin/cos of pi/4, 2^-5, sqrt(3)/2, back overshoot
// constant 1.70158, elastic period 0.3.
const EaseCase Cases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},        {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},      {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},     {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},    {Ease::InOutQuint, 0.5f},
    {Ease::InSine, 0.29289322f},  {Ease::OutSine, 0.70710678f},  {Ease::InOutSine, 0.5f},
    {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},     {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.13397460f},  {Ease::OutCirc, 0.86602540f},  {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
    {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},  {Ease::InOutBounce, 0.5f},
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
};

} // namespace

// The ends are compared exactly, so a finished tween lands on its target; the midpoint allows for
// rounding.
TEST_P(EaseTable, EndsAndMidpoint) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Tween, EaseTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

// Row i must hold the Ease with value i, so a new, missing or reordered entry fails here instead
// of going untested.
TEST(EaseTest, TableCoversEveryEase) {
    EXPECT_EQ(std::size(Cases), static_cast<size_t>(Ease::Count));
    for (size_t i = 0; i < std::size(Cases); ++i) EXPECT_EQ(static_cast<size_t>(Cases[i].ease), i);
}

// Values below 0 give the start and values above 1 the end, even for the Back curves; NaN counts
// as 0.
TEST(EaseTest, ProgressOutsideTheRangeIsClamped) {
    EXPECT_EQ(Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::InBack, 2.0f), 1.0f);
    EXPECT_EQ(Evaluate(Ease::OutQuad, std::nanf("")), 0.0f);
}

// The peak lies between the ends, so the curve is sampled at 101 points.
TEST(EaseTest, OvershootingCurvesPeakBeyondTheEnd) {
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);  // the standard back curve overshoots by about 10%
}
