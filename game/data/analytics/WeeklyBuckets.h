#pragma once

#include <string>

namespace Zorvex::Project {

// The analytics buckets of the weekly games: pure texts of their arguments, each range naming
// both of its bounds.
class WeeklyBuckets {
public:
    WeeklyBuckets() = delete;

    // A final score: "0" below 2, "1-49" for 2 to 50 (no weekly game scores 1), "51-100", then
    // hundreds ("101-200" .. "1501-1600"), "1601-1800", "1801-2000", "2001-2500", "2501+".
    static std::string GetScoreRange(int score);
    // Yards: "0" for none, "1-4", then fives ("5-9" .. "90-94"), "95+".
    static std::string GetDistanceRangeOneToHundred(int yards);
    // A count: the number itself up to 20, then "21-25", "26-30", "31-40", "41+".
    static std::string GetRangeFromValue(int value);
    // The number itself up to `range`, else "{range}+".
    static std::string GetRangeFromValue(int value, int range);
    // Seconds: "0" when negative, "0-3", then threes ("4-6" .. "55-57"), "58-60" from 58 on.
    static std::string GetTimeRange(int seconds);
};

} // namespace Zorvex::Project
