/*
 * Checks the quick-passing rules on plain values, with no scene or frames: scoring, rounding and
 * the spacing of pause points. Tables of cases drive the tests, and a failure message names its
 * case. The scoring table is one running sequence whose rows depend on those before, while the
 * other tables hold independent cases.
 */
#include "game/weekly/quickpassing/QuickPassingData.h"
#include "game/weekly/quickpassing/QuickPassingLogic.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <vector>

using namespace Zorvex::Project;

namespace {

// Catches in order and the score and multiplier after each.
TEST(QuickPassingData, TeamMatesScoreThreeTimesTheMultiplierAndOpponentsCostAPoint) {
    struct Step {
        bool teammate;
        int points, score, multiplier;
    };
    // Points use the multiplier left by the row before: at x2 a catch gives 3 x 2 = 6, and 3 + 6 =
    // 9. The multiplier stops at 5, so the last two catches add 15 each: 37, 52, 67.
    const std::vector<Step> steps{
        {true, 3, 3, 2},   {true, 6, 9, 3},   {false, -1, 8, 1}, {false, -1, 7, 1}, {true, 3, 10, 2},
        {true, 6, 16, 3},  {true, 9, 25, 4},  {true, 12, 37, 5}, {true, 15, 52, 5}, {true, 15, 67, 5},
    };
    QuickPassingData data;
    data.Initialize(1);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        EXPECT_EQ(step.teammate ? data.TeammateCaughtBall() : data.OpponentCaughtBall(), step.points) << "catch " << i;
        EXPECT_EQ(data.score(), step.score) << "catch " << i;
        EXPECT_EQ(data.multiplier(), step.multiplier) << "catch " << i;
    }
    QuickPassingData below;
    below.Initialize(1);
    below.OpponentCaughtBall();
    EXPECT_EQ(below.score(), -1);
}

TEST(QuickPassingLogic, TheTeamMatesOfAWaveRoundHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int expected;
    };
    // 12 x 0.7083 is 8.4996, just under the half, so it goes down without the even rule.
    for (const Case& c : std::vector<Case>{{8.5f, 8}, {7.5f, 8}, {12.0f * 0.7083f, 8}, {9.6f, 10}, {6.0f, 6}, {10.5f, 10}})
        EXPECT_EQ(QuickPassingLogic::RoundHalfToEven(c.value), c.expected) << c.value;
}

TEST(QuickPassingLogic, APausePointKeepsClearOfTheOthersAndOutOfTheirLineAlongTheField) {
    const std::vector<glm::vec3> taken{{0, 0, 10}, {5, 0, 20}};
    struct Case {
        glm::vec3 point;
        bool viable;
        const char* why;
    };
    // {0.5, 10.5} is about 0.71 from the first point, too close. {0.2, 14} is 4 away but just 0.2
    // across. {5.3, 12} fails against the second point, 0.3 across.
    for (const Case& c : std::vector<Case>{
             {{-3, 0, 10}, true, "beside another"},
             {{0.5f, 0, 10.5f}, false, "closer than a unit"},
             {{0.2f, 0, 14}, false, "nearly straight behind another"},
             {{5.3f, 0, 12}, false, "nearly straight in front of another"},
             {{2, 0, 14}, true, "well off the line"},
         })
        EXPECT_EQ(QuickPassingLogic::IsViablePausePoint(c.point, taken), c.viable) << c.why;
    EXPECT_TRUE(QuickPassingLogic::IsViablePausePoint({0, 0, 10}, {})) << "the first of a wave";
}

} // namespace
