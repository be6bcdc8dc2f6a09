/*
 * Checks how the factories turn the result of one play into the next one: where it starts, how
 * hard it is and whether it counts as new or as a retry. The tests share one loop: generate a
 * play, register a result on it, generate again and read the new play, because a result reaches
 * the series when the next play is generated. The current play is held per scene and shared by
 * that scene's factories through FactoryBridge, so a TestScene is built before the factories.
 * Random values are checked both with fixed draws and with draws made under a scene.
 */
#include "game/core/plays/KickingFactory.h"
#include "game/core/plays/RunningFactory.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Zorvex::Project {
namespace {

constexpr int DefaultStart = 75;

// Each row registers its end on the play of the row before and then checks the play that follows.
// An end at 0 sends the start back to 75 and lowers both thresholds by 0.02; the other ends become
// the next start and leave the thresholds alone.
TEST(RunningFactory, SeriesGoesOnFromTheTackleAndRestartsHarderAfterATouchdown) {
    TestSupport::TestScene scene;
    RunningFactory factory(DefaultStart);

    struct Step {
        int endOfLastPlay;  // registered on the play made before this step; -1 for none
        int expectedStart;
        float expectedBad;
        float expectedAverage;
    };
    const Step steps[] = {
        {-1, 75, 0.38f, 0.68f},  // first play: level 1
        {42, 42, 0.38f, 0.68f},  // tackled at 42: same series
        {0, 75, 0.36f, 0.66f},   // touchdown: new series, a level harder
        {37, 37, 0.36f, 0.66f},
    };
    std::shared_ptr<RunningPlay> last;
    for (const Step& step : steps) {
        if (last && step.endOfLastPlay >= 0) last->RegisterPlayResult(step.endOfLastPlay, true);
        last = factory.GeneratePlay();
        SCOPED_TRACE(step.expectedStart);
        EXPECT_EQ(last->startLocation(), step.expectedStart);
        // A new play ends where it starts until a result is registered on it.
        EXPECT_EQ(last->endLocation(), step.expectedStart);
        EXPECT_NEAR(last->badToAverageThreshold(), step.expectedBad, 1e-5f);
        EXPECT_NEAR(last->averageToGoodThreshold(), step.expectedAverage, 1e-5f);
        EXPECT_EQ(FactoryBridge::CurrentPlay(), last);
    }

    // Reset takes the level back as well as the play: the next thresholds are those of level 1
    // (0.38), not the 0.36 reached above.
    factory.Reset();
    EXPECT_EQ(FactoryBridge::CurrentPlay(), nullptr);
    const auto afterReset = factory.GeneratePlay();
    EXPECT_EQ(afterReset->startLocation(), DefaultStart);
    EXPECT_NEAR(afterReset->badToAverageThreshold(), 0.38f, 1e-5f);
}

TEST(RunningFactory, ThresholdsBottomOutAtZero) {
    TestSupport::TestScene scene;
    RunningFactory factory(DefaultStart);
    std::shared_ptr<RunningPlay> play;
    // Each play scores, so each GeneratePlay after the first opens a harder series. The last
    // touchdown has no play after it, which leaves the level at 40 and not 41. At 0.02 a level the
    // thresholds would be 0.38 - 0.78 = -0.40 and 0.68 - 0.78 = -0.10, so both must be held at 0.
    for (int series = 0; series < 40; ++series) {
        play = factory.GeneratePlay();
        play->RegisterPlayResult(0, true);
    }
    EXPECT_EQ(factory.difficultyLevel(), 40);
    EXPECT_EQ(play->badToAverageThreshold(), 0.0f);
    EXPECT_EQ(play->averageToGoodThreshold(), 0.0f);
}

TEST(RunningPlay, GradesADrawByTheThresholds) {
    const RunningPlay play(75, 0.38f, 0.68f);
    struct Case {
        float draw;
        Player::PlayerType expected;
    };
    // A draw equal to a threshold belongs to the grade above it, so each boundary is tried from
    // just below and exactly on it.
    for (const Case c : {Case{0.0f, Player::PlayerType::Bad}, Case{0.3799f, Player::PlayerType::Bad},
                         Case{0.38f, Player::PlayerType::Average}, Case{0.6799f, Player::PlayerType::Average},
                         Case{0.68f, Player::PlayerType::Star}, Case{0.9999f, Player::PlayerType::Star}}) {
        EXPECT_EQ(play.GradeFor(c.draw), c.expected) << c.draw;
    }
}

TEST(RunningPlay, DrawnGradesFollowTheThresholdsAndReplayWithTheSeed) {
    auto draws = [](uint64_t seed) {
        // The scene is built inside the lambda so that each run begins with a newly seeded scene;
        // with one scene for both runs the second would go on from where the first left off.
        TestSupport::TestScene scene(seed);
        const RunningPlay play(75, 0.38f, 0.68f);
        std::vector<Player::PlayerType> grades;
        for (int i = 0; i < 300; ++i) grades.push_back(play.DeterminePlayerEffectiveness());
        return grades;
    };
    const auto grades = draws(7);
    EXPECT_EQ(grades, draws(7));
    const auto count = [&](Player::PlayerType type) { return std::count(grades.begin(), grades.end(), type); };
    // About 38 %, 30 % and 32 % of 300.
    EXPECT_NEAR(count(Player::PlayerType::Bad), 114, 30);
    // With 300 draws the standard deviation of these counts is about 8 to 8.5, so 30 leaves wide
    // room for chance and still catches swapped or shifted thresholds.
    EXPECT_NEAR(count(Player::PlayerType::Average), 90, 30);
    EXPECT_NEAR(count(Player::PlayerType::Star), 96, 30);
    EXPECT_EQ(count(Player::PlayerType::SuperHuman), 0);
}

TEST(FactoryBridge, SeriesCrossesFactoriesAndEndsWithTheLastOne) {
    TestSupport::TestScene scene;
    auto running = std::make_unique<RunningFactory>(DefaultStart);
    auto kicking = std::make_unique<KickingFactory>();
    EXPECT_EQ(FactoryBridge::FactoryCount(), 2);

    running->GeneratePlay()->RegisterPlayResult(30, true);
    const auto kick = kicking->GeneratePlay();
    EXPECT_EQ(FactoryBridge::CurrentPlay(), kick);
    // The kick failed, yet its end location still carries over to the next play.
    kick->RegisterPlayResult(28, false);
    // A run after the kick goes on where the kick's play ended.
    EXPECT_EQ(running->GeneratePlay()->startLocation(), 28);

    // The factories go one at a time to show that the play outlives the first and is cleared with
    // the last.
    kicking.reset();
    EXPECT_EQ(FactoryBridge::FactoryCount(), 1);
    EXPECT_NE(FactoryBridge::CurrentPlay(), nullptr);
    running.reset();
    EXPECT_EQ(FactoryBridge::FactoryCount(), 0);
    EXPECT_EQ(FactoryBridge::CurrentPlay(), nullptr);
}

TEST(FactoryBridge, EachSceneKeepsItsOwnSeries) {
    auto first = std::make_unique<TestSupport::TestScene>();
    RunningFactory oldFactory(DefaultStart);
    oldFactory.GeneratePlay()->RegisterPlayResult(50, true);

    TestSupport::TestScene second;  // now the active scene
    RunningFactory newFactory(DefaultStart);
    EXPECT_EQ(newFactory.GeneratePlay()->startLocation(), DefaultStart);
    // The first scene goes before its factory. The locals are then destroyed in reverse order,
    // newFactory, second, oldFactory, so oldFactory's destructor runs when neither scene is left.
    first.reset();
    // The factory of the gone scene still counts itself out safely when it goes.
}

TEST(KickingFactory, MadeKicksRaiseTheCountAndMissesRetryIt) {
    TestSupport::TestScene scene;
    KickingFactory factory;
    factory.SetDefaultStartLocation(30);

    struct Step {
        bool lastKickMade;
        unsigned int expectedCount;
        float expectedArrowSpeed;
    };
    // The arrow gains 0.25 a count until it is held at 1.6: count 4 would give 1.75. The flag in
    // the first row is not used, since no kick has been made yet.
    const Step steps[] = {
        {false, 1, 1.0f},  // first kick
        {false, 1, 1.0f},  // missed: same count, a new play
        {true, 2, 1.25f},
        {true, 3, 1.5f},
        {true, 4, 1.6f},
        {true, 5, 1.6f},
    };
    std::shared_ptr<KickingPlay> last;
    for (const Step& step : steps) {
        if (last) last->RegisterPlayResult(step.lastKickMade ? 0 : 30, step.lastKickMade);
        const auto play = factory.GeneratePlay();
        SCOPED_TRACE(step.expectedCount);
        EXPECT_NE(play, last);
        EXPECT_EQ(factory.totalPlaysGenerated(), step.expectedCount);
        EXPECT_EQ(play->arrowMotionSpeed(), step.expectedArrowSpeed);
        EXPECT_EQ(play->startLocation(), 30);
        // The wind is random, so only its limit can be checked: at count 3 it lies between -3 and
        // 3.
        EXPECT_LE(std::abs(play->lateralWindSpeed()), static_cast<float>(step.expectedCount));
        last = play;
    }

    factory.Reset();
    EXPECT_EQ(factory.totalPlaysGenerated(), 0u);
    EXPECT_EQ(factory.kickingPlay(), nullptr);
    EXPECT_EQ(FactoryBridge::CurrentPlay(), nullptr);
}

TEST(KickingFactory, WindRangeGrowsByOneEachWayUpToTheMaximum) {
    TestSupport::TestScene scene;
    const KickingFactory factory;
    struct Case {
        float count;
        float low;
        float high;
    };
    // ValueFor takes the draw as an argument, which makes the range testable without chance: draw
    // 0 gives the low end, 0.5 the middle and a draw just under 1 nearly the high end. Count 55
    // shows the limit of 40.
    for (const Case c : {Case{1, -1, 1}, Case{4, -4, 4}, Case{40, -40, 40}, Case{55, -40, 40}}) {
        SCOPED_TRACE(c.count);
        EXPECT_FLOAT_EQ(factory.wind().ValueFor(c.count, 0.0f), c.low);
        EXPECT_NEAR(factory.wind().ValueFor(c.count, 0.999999f), c.high, 1e-3f);
        EXPECT_FLOAT_EQ(factory.wind().ValueFor(c.count, 0.5f), 0.0f);
    }
    // Drawn winds stay within the range and use both sides of it.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 200; ++i) {
        const float wind = factory.wind().ObtainValue(3.0f);
        lowest = std::min(lowest, wind);
        highest = std::max(highest, wind);
    }
    EXPECT_GE(lowest, -3.0f);
    EXPECT_LE(highest, 3.0f);
    EXPECT_LT(lowest, -1.0f);
    EXPECT_GT(highest, 1.0f);
}

} // namespace
} // namespace Zorvex::Project
