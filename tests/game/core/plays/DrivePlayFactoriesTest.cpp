/*
 * Checks the factories that supply the runs and kicks of a drive. Both consult one shared current
 * play, so a new play starts where the last one ended, even when the other factory made it; Reset
 * clears that play. Runs get harder with every play made, while a kick's wind and arrow speed
 * follow from its distance.
 */
#include "game/core/plays/DriveKickFactory.h"
#include "game/core/plays/DriveRunFactory.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Zorvex::Project {
namespace {

TEST(DriveRunFactory, EveryPlayMovesTheThresholdsDownUntilTheyReachNothing) {
    TestSupport::TestScene scene;
    DriveRunFactory factory(40);
    struct Case {
        int play;
        float bad;
        float average;
    };
    // Play n has thresholds of 0.4 - 0.02n and 0.7 - 0.02n, neither going below 0. Play 10 gives
    // 0.2 and 0.5; play 21 would give -0.02 for the first, which becomes 0, and 0.28 for the
    // second.
    const Case cases[] = {{1, 0.38f, 0.68f}, {10, 0.2f, 0.5f}, {21, 0.0f, 0.28f}, {34, 0.0f, 0.02f}, {35, 0.0f, 0.0f}};
    std::vector<std::shared_ptr<RunningPlay>> plays;
    for (int i = 1; i <= 35; ++i) plays.push_back(factory.GeneratePlay());
    for (const Case& c : cases) {
        const RunningPlay& play = *plays[static_cast<size_t>(c.play - 1)];
        EXPECT_NEAR(play.badToAverageThreshold(), c.bad, 1e-5f) << c.play;
        EXPECT_NEAR(play.averageToGoodThreshold(), c.average, 1e-5f) << c.play;
    }
    EXPECT_EQ(plays[20]->badToAverageThreshold(), 0.0f) << "the 21st";
    // Twenty cuts of 0.02 use up 0.4 on paper, but float rounding leaves a trace, so exact zero
    // comes one play later.
    EXPECT_GT(plays[19]->badToAverageThreshold(), 0.0f) << "the 20th, a hair above";
    EXPECT_EQ(plays[34]->averageToGoodThreshold(), 0.0f) << "the 35th";
    EXPECT_EQ(factory.difficultyLevel(), 35);
    factory.Reset();
    EXPECT_EQ(factory.difficultyLevel(), 0);
    EXPECT_EQ(FactoryBridge::CurrentPlay(), nullptr);
}

// Unlike the practice games' series, a touchdown does not start a new series: the next play goes
// on from yard 0 while that play is the shared current one.
TEST(DriveRunFactory, EachPlayStartsWhereTheLastEndedAlsoAfterATouchdown) {
    TestSupport::TestScene scene;
    DriveRunFactory runs(40);
    DriveKickFactory kicks(40);
    auto first = runs.GeneratePlay();
    EXPECT_EQ(first->startLocation(), 40);
    first->RegisterPlayResult(22, true);
    // The kick factory was built with 40 as well, yet the shared play takes precedence over its
    // own starting yard.
    auto kick = kicks.GeneratePlay();
    EXPECT_EQ(kick->startLocation(), 22) << "the kick from where the run ended";
    kick->RegisterPlayResult(22, false);
    auto second = runs.GeneratePlay();
    EXPECT_EQ(second->startLocation(), 22);
    second->RegisterPlayResult(0, true);
    EXPECT_EQ(runs.GeneratePlay()->startLocation(), 0);
}

TEST(DriveKickFactory, WindAndArrowSpeedGrowWithTheDistanceUpToFiftyYards) {
    TestSupport::TestScene scene;
    struct Case {
        int distance;
        float wind;
        float speed;
    };
    // Both values grow in a straight line and stop at 50 yards: 25 is halfway, giving 20 of 40 for
    // the wind and 2 between 1 and 3 for the speed, while 80 counts as 50.
    const Case cases[] = {{0, 0.0f, 1.0f}, {25, 20.0f, 2.0f}, {50, 40.0f, 3.0f}, {80, 40.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(DriveKickFactory::WindRangeFor(c.distance), c.wind);
        EXPECT_FLOAT_EQ(DriveKickFactory::ArrowSpeedFor(c.distance), c.speed);
        DriveKickFactory factory(c.distance);
        bool windy = false;
        for (int i = 0; i < 40; ++i) {
            const auto play = factory.GeneratePlay();
            // Clearing the shared play makes the next kick start from the factory's own distance
            // again. The play just made stays valid through the pointer held here.
            factory.Reset();
            EXPECT_EQ(play->startLocation(), c.distance);
            EXPECT_LE(std::abs(play->lateralWindSpeed()), c.wind);
            EXPECT_FLOAT_EQ(play->arrowMotionSpeed(), c.speed);
            windy = windy || play->lateralWindSpeed() != 0.0f;
        }
        // Over 40 draws at least one must differ from zero where wind is allowed, and none may at
        // distance 0.
        EXPECT_EQ(windy, c.wind > 0.0f);
    }
}

TEST(DriveKickFactory, TheWindsReplayWithTheSeedFromTheirOwnStream) {
    const auto winds = [](uint64_t seed, bool otherDraws) {
        // A new scene for each run starts the random streams again from the given seed.
        TestSupport::TestScene scene(seed);
        DriveKickFactory factory(50);
        std::vector<float> drawn;
        for (int i = 0; i < 6; ++i) {
            // Draws of other streams in between change nothing.
            if (otherDraws) Engine::Random::Stream("KickingFactory").Value01();
            drawn.push_back(factory.GeneratePlay()->lateralWindSpeed());
            factory.Reset();
        }
        return drawn;
    };
    EXPECT_EQ(winds(7, false), winds(7, true));
    EXPECT_NE(winds(7, false), winds(8, false));
}

} // namespace
} // namespace Zorvex::Project
