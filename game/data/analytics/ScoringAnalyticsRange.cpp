/*
 * Labels scores for analytics. The named getters differ only in the threshold table they pass to
 * GetRangeForScores, which does the search and the formatting.
 */
#include "game/data/analytics/ScoringAnalyticsRange.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Zorvex::Project {

std::string ScoringAnalyticsRange::GetRunningScoreRange(int32_t score) {
    return GetRangeForScores(RunningScores, score);
}

std::string ScoringAnalyticsRange::GetThrowingScoreRange(int32_t score) {
    return GetRangeForScores(ThrowingScores, score);
}

std::string ScoringAnalyticsRange::GetKickingScoreRange(int32_t score) {
    return GetRangeForScores(KickingScores, score);
}

std::string ScoringAnalyticsRange::GetThrowingAccuracyScoreRange(int32_t score) {
    return GetRangeForScores(ThrowingAccuracyScores, score);
}

std::string ScoringAnalyticsRange::GetInterceptionScoreRange(int32_t score) {
    return GetRangeForScores(InterceptionScores, score);
}

std::string ScoringAnalyticsRange::GetBestHandsScoreRange(int32_t score) {
    return GetRangeForScores(BestHandsScores, score);
}

std::string ScoringAnalyticsRange::GetRangeForScores(std::span<const int32_t> scores, int32_t myScore) {
    // Must come first: with no elements, last would be -1 and the code below would index outside
    // the table.
    if (scores.empty()) {
        Engine::Log::Error("ScoringAnalyticsRange::GetRangeForScores: no thresholds to bucket a score into");
        return "0";
    }
    const auto last = static_cast<int64_t>(scores.size()) - 1;
    // Searches downwards for the highest threshold strictly below the score, so a score equal to a
    // threshold belongs to the bucket ending there: running 50 gives "1-50", 51 gives "51-100".
    int64_t i = last;
    while (i >= 0 && !(scores[static_cast<size_t>(i)] < myScore)) --i;
    // The label shows the threshold itself: running 2501 gives "2500+", while 2500 gives
    // "2001-2500".
    if (i == last) return fmt::format("{0}+", scores[static_cast<size_t>(last)]);
    // Only a score up to the first threshold is "0": one just above it has a range of its own
    // ("1-50"), not the label of no score.
    if (i < 0) return "0";
    const auto index = static_cast<size_t>(i);
    // Widened before adding 1, so the largest int32_t threshold could not overflow.
    return fmt::format("{0}-{1}", int64_t{scores[index]} + 1, scores[index + 1]);
}

void ScoringAnalyticsRange::TestScoreRanges() {
    const auto probe = [](std::span<const int32_t> scores, std::string (*range)(int32_t)) {
        // A threshold plus 1 is the lowest score of the bucket above it.
        for (const int32_t threshold : scores) static_cast<void>(range(threshold + 1));
    };
    probe(RunningScores, &GetRunningScoreRange);
    probe(ThrowingScores, &GetThrowingScoreRange);
    probe(KickingScores, &GetKickingScoreRange);
    probe(ThrowingAccuracyScores, &GetThrowingAccuracyScoreRange);
    probe(InterceptionScores, &GetInterceptionScoreRange);
    probe(BestHandsScores, &GetBestHandsScoreRange);
}

} // namespace Zorvex::Project
