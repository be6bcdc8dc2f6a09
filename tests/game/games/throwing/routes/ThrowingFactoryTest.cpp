/*
 * Drives ThrowingFactory through series of plays and checks where each one starts, how hard its
 * cornerbacks are and which route play is drawn. The link between plays is the current play held
 * by FactoryBridge: a test registers a result on it, and the next GeneratePlay takes the start and
 * the level from that result. As that play is shared between factories, a series can also pick up
 * where a running play stopped.
 */
#include "game/core/plays/RunningFactory.h"
#include "game/games/throwing/routes/ThrowingFactory.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <set>

using namespace Zorvex::Project;
using Grade = Player::PlayerType;
using Grades = ThrowingPlay::CornerbackGrades;

namespace {

class ThrowingFactoryTest : public ::testing::Test {
protected:
    TestSupport::TestScene scene;
};

TEST_F(ThrowingFactoryTest, ASeriesGoesOnFromTheLastEndAndEveryTouchdownIsOneLevelHarder) {
    ThrowingFactory factory(75);
    // (end yard of the previous play, start expected, grades expected)
    struct Step {
        // The -1 of the first row is never registered, as there is no earlier play yet.
        int previousEnd;
        int start;
        Grades grades;
    };
    const Step steps[] = {
        {-1, 75, {Grade::Average, Grade::Bad, Grade::Bad}},          // fresh factory: level 1
        {12, 12, {Grade::Average, Grade::Bad, Grade::Bad}},          // tackled at 12: same level, from 12
        {0, 75, {Grade::Average, Grade::Average, Grade::Bad}},       // touchdown: level 2 from the default
        {0, 75, {Grade::Average, Grade::Average, Grade::Average}},   // 3
        {0, 75, {Grade::Star, Grade::Average, Grade::Average}},      // 4
        {0, 75, {Grade::Star, Grade::Star, Grade::Average}},         // 5
        {0, 75, {Grade::Star, Grade::Star, Grade::Star}},            // 6
        {0, 75, {Grade::Star, Grade::Star, Grade::Star}},            // 7 stays at the top
        {40, 40, {Grade::Star, Grade::Star, Grade::Star}},
    };
    std::shared_ptr<ThrowingPlay> last;
    for (const Step& step : steps) {
        // The result has to be in before the next play is made: an end at 0 is a touchdown, which
        // raises the level and goes back to 75, while an end at 12 keeps the level and starts from
        // 12.
        if (last) last->RegisterPlayResult(step.previousEnd, true);
        last = factory.GeneratePlay();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->startLocation(), step.start) << "after a play ending at " << step.previousEnd;
        EXPECT_EQ(last->playerTypes, step.grades) << "after a play ending at " << step.previousEnd;
        EXPECT_EQ(FactoryBridge::CurrentPlay(), last);
    }

    factory.Reset();
    // A reset drops the shared play as well as the level, otherwise the next play would go on from
    // the old one.
    EXPECT_EQ(FactoryBridge::CurrentPlay(), nullptr);
    EXPECT_EQ(factory.GeneratePlay()->playerTypes, (Grades{Grade::Average, Grade::Bad, Grade::Bad})) << "level 1 again";
}

TEST_F(ThrowingFactoryTest, APlayLeftByAnotherFactoryIsContinuedAtLevelZero) {
    RunningFactory running(75);
    auto run = running.GeneratePlay();
    run->RegisterPlayResult(33, true);

    // This factory finds a play it did not make, so it takes over the start at 33 but begins at
    // level 0, one below the level 1 of a series with no play before it.
    ThrowingFactory factory(75);
    const auto play = factory.GeneratePlay();
    EXPECT_EQ(play->startLocation(), 33);
    EXPECT_EQ(play->playerTypes, (Grades{Grade::Bad, Grade::Bad, Grade::Bad}));
    EXPECT_EQ(factory.DifficultyLevel(), 0);
}

TEST_F(ThrowingFactoryTest, EveryRoutePlayComesUpAndASeededSceneDrawsTheSameSeries) {
    const auto draw = [] {
        // Each draw builds its own scene with the same seed, so the second series starts from the
        // same random state as the first.
        TestSupport::TestScene seeded(7);
        ThrowingFactory factory(75);
        std::vector<ThrowingRoutes::Play> plays;
        for (int i = 0; i < 200; ++i) plays.push_back(factory.GeneratePlay()->selectedPlay);
        return plays;
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
    const std::set<ThrowingRoutes::Play> seen(first.begin(), first.end());
    // With the seed fixed the outcome repeats from run to run; a play added to the book must also
    // turn up within these 200 draws.
    EXPECT_EQ(seen.size(), static_cast<size_t>(ThrowingRoutes::PLAY_COUNT));
}

} // namespace
