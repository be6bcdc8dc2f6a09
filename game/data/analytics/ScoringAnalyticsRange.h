#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Zorvex::Project {

// Ascending score thresholds that turn game scores into analytics bucket labels.
class ScoringAnalyticsRange {
public:
    ScoringAnalyticsRange() = delete;

    static constexpr std::array<int32_t, 21> RunningScores{
        0, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800,
        2000, 2500};
    static constexpr std::array<int32_t, 21> ThrowingScores{
        0, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1800,
        2000, 2500};
    static constexpr std::array<int32_t, 25> KickingScores{
        0, 10, 20, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900,
        950, 1000, 1200, 1500};
    static constexpr std::array<int32_t, 19> ThrowingAccuracyScores{
        0, 50, 100, 200, 300, 400, 500, 1000, 2000, 3000, 5000, 7000, 10000, 15000, 20000, 25000, 30000,
        35000, 40000};
    static constexpr std::array<int32_t, 19> BestHandsScores{
        0, 50, 100, 200, 300, 400, 500, 1000, 2000, 3000, 5000, 7000, 10000, 15000, 20000, 25000, 30000,
        35000, 40000};
    static constexpr std::array<int32_t, 21> InterceptionScores{
        0, 100, 200, 400, 500, 1000, 2000, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000,
        50000, 55000, 60000, 70000, 100000};

    static std::string GetRunningScoreRange(int32_t score);
    static std::string GetThrowingScoreRange(int32_t score);
    static std::string GetKickingScoreRange(int32_t score);
    static std::string GetThrowingAccuracyScoreRange(int32_t score);
    static std::string GetInterceptionScoreRange(int32_t score);
    // The catching game's buckets.
    static std::string GetBestHandsScoreRange(int32_t score);

    // "{last}+" above the last threshold, "0" up to the first one, else "{t[i] + 1}-{t[i + 1]}"
    // for the bucket the score falls in (running: 1 to 50 is "1-50"). An empty table gives "0"
    // (logged).
    static std::string GetRangeForScores(std::span<const int32_t> scores, int32_t myScore);

    // Runs every operation with each threshold of its table plus 1 and drops the answers.
    static void TestScoreRanges();
};

} // namespace Zorvex::Project
