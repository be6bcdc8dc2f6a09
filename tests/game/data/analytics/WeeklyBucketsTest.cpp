/*
 * Runs one table of values and expected labels against the range functions of WeeklyBuckets. Each
 * case names its function by a key into a map of callables that all take one int, so a single loop
 * can check functions with different signatures. To cover a new edge, add a line to the table; to
 * cover a new function, add a map entry first.
 */
#include "game/data/analytics/WeeklyBuckets.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zorvex::Project {
namespace {

// The function member is a key into the map below, not a label for display alone, so its spelling
// has to match an entry exactly.
struct BucketCase {
    const char* function;
    int value;
    std::string label;
};

// Every bucket's edges on both sides, and the far ends.
TEST(WeeklyBucketsTest, EachBucketHoldsBothOfItsBounds) {
    using B = WeeklyBuckets;
    // GetRangeFromValue needs lambdas because a default argument is not part of a function's type:
    // its address could not be called with one int. The two entries cover the default limit and a
    // limit of 10, where 10 is still "10" and 11 becomes "10+".
    const std::map<std::string, std::function<std::string(int)>> functions{
        {"score", &B::GetScoreRange},
        {"yards", &B::GetDistanceRangeOneToHundred},
        {"count", [](int v) { return B::GetRangeFromValue(v); }},
        {"count of 10", [](int v) { return B::GetRangeFromValue(v, 10); }},
        {"seconds", &B::GetTimeRange},
    };
    // The width of the ranges changes along the scale: scores go in hundreds up to 1600, in two
    // hundreds up to 2000 and then up to 2500. Counts stand alone up to 20, then go in fives up to
    // 30. Yards go in fives, so 12 gives "10-14", and end in an open "95+". Seconds go in threes
    // from 4 on, and the last range also takes what lies beyond it: 90 gives "58-60".
    const std::vector<BucketCase> cases{
        {"score", INT_MIN, "0"},        {"score", 0, "0"},          {"score", 1, "0"},
        {"score", 2, "1-49"},           {"score", 50, "1-49"},      {"score", 51, "51-100"},
        {"score", 100, "51-100"},       {"score", 101, "101-200"},  {"score", 200, "101-200"},
        {"score", 270, "201-300"},      {"score", 1501, "1501-1600"}, {"score", 1600, "1501-1600"},
        {"score", 1601, "1601-1800"},   {"score", 1800, "1601-1800"}, {"score", 1801, "1801-2000"},
        {"score", 2001, "2001-2500"},   {"score", 2500, "2001-2500"}, {"score", 2501, "2501+"},
        {"score", INT_MAX, "2501+"},
        {"yards", -3, "0"},             {"yards", 0, "0"},          {"yards", 1, "1-4"},
        {"yards", 4, "1-4"},            {"yards", 5, "5-9"},        {"yards", 9, "5-9"},
        {"yards", 12, "10-14"},         {"yards", 75, "75-79"},     {"yards", 94, "90-94"},
        {"yards", 95, "95+"},           {"yards", 140, "95+"},
        {"count", 0, "0"},              {"count", 20, "20"},        {"count", 21, "21-25"},
        {"count", 25, "21-25"},         {"count", 26, "26-30"},     {"count", 31, "31-40"},
        {"count", 40, "31-40"},         {"count", 41, "41+"},
        {"count of 10", 10, "10"},      {"count of 10", 11, "10+"},
        {"seconds", -1, "0"},           {"seconds", 0, "0-3"},      {"seconds", 3, "0-3"},
        {"seconds", 4, "4-6"},          {"seconds", 6, "4-6"},      {"seconds", 7, "7-9"},
        {"seconds", 55, "55-57"},       {"seconds", 57, "55-57"},   {"seconds", 58, "58-60"},
        {"seconds", 90, "58-60"},
    };
    // at() throws for a key that is not in the map, so a misspelt function name fails the test.
    // The message gives function and value, since a bare label would not tell which line of the
    // table failed.
    for (const BucketCase& c : cases) EXPECT_EQ(functions.at(c.function)(c.value), c.label) << c.function << " " << c.value;
}

} // namespace
} // namespace Zorvex::Project
