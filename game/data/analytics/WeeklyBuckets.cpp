/*
 * Maps numbers to range labels with chains of early returns. Each test relies on the earlier ones
 * having returned, so their order matters; evenly spaced stretches are left to Bucket.
 */
#include "game/data/analytics/WeeklyBuckets.h"

#include <fmt/format.h>

namespace Zorvex::Project {

namespace {

// "lo-hi" for the bucket of `step` values that `value` falls in, the buckets starting at `first`.
std::string Bucket(int value, int first, int step) {
    // Integer division drops the remainder: score 250 with first 101 and step 100 gives 149 / 100
    // = 1, so low is 201 and the label "201-300". Needs value >= first, since division truncates
    // toward zero; callers handle smaller values beforehand.
    const int low = first + (value - first) / step * step;
    return fmt::format("{0}-{1}", low, low + step - 1);
}

} // namespace

std::string WeeklyBuckets::GetScoreRange(int score) {
    if (score < 2) return "0";
    if (score <= 50) return "1-49";
    if (score <= 100) return "51-100";
    if (score <= 1600) return Bucket(score, 101, 100);
    if (score <= 1800) return "1601-1800";
    if (score <= 2000) return "1801-2000";
    if (score <= 2500) return "2001-2500";
    return "2501+";
}

std::string WeeklyBuckets::GetDistanceRangeOneToHundred(int yards) {
    if (yards <= 0) return "0";
    if (yards <= 4) return "1-4";
    if (yards >= 95) return "95+";
    return Bucket(yards, 5, 5);
}

std::string WeeklyBuckets::GetRangeFromValue(int value) {
    if (value <= 20) return std::to_string(value);
    if (value <= 25) return "21-25";
    if (value <= 30) return "26-30";
    if (value <= 40) return "31-40";
    return "41+";
}

std::string WeeklyBuckets::GetRangeFromValue(int value, int range) {
    if (value <= range) return std::to_string(value);
    return fmt::format("{0}+", range);
}

std::string WeeklyBuckets::GetTimeRange(int seconds) {
    if (seconds < 0) return "0";
    if (seconds <= 3) return "0-3";
    if (seconds >= 58) return "58-60";
    // Only 4 to 57 arrive here; 57 gives "55-57".
    return Bucket(seconds, 4, 3);
}

} // namespace Zorvex::Project
