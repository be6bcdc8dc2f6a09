/*
 * Checks that DriveThrowFactory hands out passing plays of rising difficulty, continues from where
 * a DriveRunFactory play ended, and draws its route plays from the scene's random seed. Each
 * result is registered before the next play is asked for, because it decides where that play
 * starts.
 */
#include "engine/core/Random.h"
#include "game/core/plays/DriveRunFactory.h"
#include "game/games/throwing/routes/DriveThrowFactory.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Zorvex::Project;

namespace {

using Grade = Player::PlayerType;

TEST(DriveThrowFactory, EveryPlayGradesTheCornerbacksOneLevelHarderUpToThreeStars) {
    TestSupport::TestScene scene;
    DriveThrowFactory factory(40);
    const ThrowingPlay::CornerbackGrades expected[] = {
        {Grade::Bad, Grade::Bad, Grade::Bad},          {Grade::Average, Grade::Bad, Grade::Bad},
        {Grade::Average, Grade::Average, Grade::Bad},  {Grade::Average, Grade::Average, Grade::Average},
        {Grade::Star, Grade::Average, Grade::Average}, {Grade::Star, Grade::Star, Grade::Average},
        {Grade::Star, Grade::Star, Grade::Star},       {Grade::Star, Grade::Star, Grade::Star},
    };
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(factory.GeneratePlay()->playerTypes, expected[i]) << "play " << i + 1;
    factory.Reset();
    EXPECT_EQ(factory.GeneratePlay()->playerTypes, expected[0]);
}

TEST(DriveThrowFactory, PassesGoOnFromRunsAndTheRoutePlaysReplayWithTheSeed) {
    const auto routes = [](uint64_t seed) {
        // Scene and factories are new on each call, so the seed is all that differs between two
        // series.
        TestSupport::TestScene scene(seed);
        DriveRunFactory runs(40);
        DriveThrowFactory passes(40);
        std::vector<ThrowingRoutes::Play> drawn;
        int end = 40;
        for (int i = 0; i < 24; ++i) {
            auto run = runs.GeneratePlay();
            EXPECT_EQ(run->startLocation(), end);
            // The end moves 3 yards nearer 0 each round, from 37 down to 1 after 13 runs, then
            // holds at 0, so the last 11 rounds start their passes from 0.
            run->RegisterPlayResult(end = std::max(end - 3, 0), true);
            auto pass = passes.GeneratePlay();
            EXPECT_EQ(pass->startLocation(), end) << "the pass from where the run ended, also at 0";
            drawn.push_back(pass->selectedPlay);
            // The pass ends where it began, so the next run is expected at the same yard.
            pass->RegisterPlayResult(end, false);
        }
        return drawn;
    };
    const std::vector<ThrowingRoutes::Play> first = routes(11);
    EXPECT_EQ(first, routes(11));
    EXPECT_NE(first, routes(12));
    EXPECT_GT(std::set<ThrowingRoutes::Play>(first.begin(), first.end()).size(), 3u) << "drawn from the whole book";
}

} // namespace
