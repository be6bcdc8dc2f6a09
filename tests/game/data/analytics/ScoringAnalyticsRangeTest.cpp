/*
 * Checks how a score is turned into the label of its range, from a table of ascending bounds. A
 * score belongs to the range whose upper bound it does not exceed, at or below the first bound the
 * label is "0", and above the last one it is that bound with a plus sign. The tests go from the
 * edges of one table to the choice of table per game, the shape of the tables and tables too short
 * to form a range.
 */
#include "game/data/analytics/ScoringAnalyticsRange.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <span>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

using R = ScoringAnalyticsRange;

// With the bounds 50 and 100, a score of 50 still gives "1-50" and 51 gives "51-100": the lower
// figure is the previous bound plus one. The open range shows the bound itself, so 2501 gives
// "2500+". The extreme values of int must not overflow on the way.
TEST(ScoringAnalyticsRangeTest, RunningScoresBucket) {
    const std::vector<std::pair<int32_t, std::string>> cases{
        {INT_MIN, "0"},     {-5, "0"},            {0, "0"},         {1, "1-50"},        {50, "1-50"},
        {51, "51-100"},     {100, "51-100"},      {101, "101-200"}, {1601, "1601-1800"}, {2500, "2001-2500"},
        {2501, "2500+"},    {INT_MAX, "2500+"},
    };
    for (const auto& [score, label] : cases) EXPECT_EQ(R::GetRunningScoreRange(score), label) << score;
}

// The same score gets a different label in each table: 15 is "11-20" for kicking but would be
// "1-50" for running. Mixing up two tables therefore shows here.
TEST(ScoringAnalyticsRangeTest, EachGameUsesItsOwnTable) {
    EXPECT_EQ(R::GetThrowingScoreRange(2501), "2500+");
    EXPECT_EQ(R::GetKickingScoreRange(15), "11-20");
    EXPECT_EQ(R::GetKickingScoreRange(7), "1-10");
    EXPECT_EQ(R::GetInterceptionScoreRange(99), "1-100");
    EXPECT_EQ(R::GetKickingScoreRange(1501), "1500+");
    EXPECT_EQ(R::GetThrowingAccuracyScoreRange(40000), "35001-40000");
    EXPECT_EQ(R::GetBestHandsScoreRange(6000), "5001-7000");
    EXPECT_EQ(R::GetInterceptionScoreRange(100001), "100000+");
    EXPECT_EQ(R::GetInterceptionScoreRange(65000), "60001-70000");
}

TEST(ScoringAnalyticsRangeTest, TablesAscendWithTheirLengths) {
    const std::vector<std::pair<std::span<const int32_t>, size_t>> tables{
        {R::RunningScores, 21},          {R::ThrowingScores, 21},  {R::KickingScores, 25},
        {R::ThrowingAccuracyScores, 19}, {R::BestHandsScores, 19}, {R::InterceptionScores, 21},
    };
    // The lookup depends on this shape. A first bound of 0 sends zero and negative scores to "0".
    // Sorting alone would accept equal neighbours, so adjacent_find makes sure that the bounds
    // strictly rise.
    for (const auto& [table, size] : tables) {
        EXPECT_EQ(table.size(), size);
        EXPECT_EQ(table.front(), 0);
        EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
        EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end());
    }
}

// A table with one bound has no range between two bounds, so just the two ends remain: 11 is above
// 10 and 10 is not.
TEST(ScoringAnalyticsRangeTest, ShortAndEmptyTables) {
    const std::vector<int32_t> one{10};
    EXPECT_EQ(R::GetRangeForScores(one, 11), "10+");
    EXPECT_EQ(R::GetRangeForScores(one, 10), "0");
    // An empty table has no bound to compare with; the answer is "0" and an error is logged.
    Engine::LogCapture log;
    EXPECT_EQ(R::GetRangeForScores({}, 5), "0");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

// TestScoreRanges returns nothing that is looked at here. An empty log is the sign that it passed.
TEST(ScoringAnalyticsRangeTest, SelfTestRunsEveryTableQuietly) {
    Engine::LogCapture log;
    R::TestScoreRanges();
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace Zorvex::Project
