/*
 * Checks the week arithmetic of WeeklyCalendar with fixed local times, so no expected value
 * depends on the machine's clock. A start date and a clock go into Compute, which gives a week
 * number counted from 1, a rotation index counted from 0, the next rollover and a day count. A
 * table of cases covers the ordinary weeks and their edges, and single tests cover parsing, the
 * offset, rounding and a daylight saving change.
 */
#include "game/data/catalogue/WeeklyCalendar.h"

#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Zorvex::Project {
namespace {

using namespace std::chrono;
using LocalDateTime = WeeklyCalendar::LocalDateTime;

LocalDateTime At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
    return LocalDateTime{local_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute} + seconds{second}};
}

const LocalDateTime START = At(2018, 12, 25);

using TestSupport::ScopedTimeZone;

TEST(WeeklyCalendarTest, ParsesTheStartDateAtMidnight) {
    EXPECT_EQ(WeeklyCalendar::ParseMonthDayYear("12/25/2018"), START);
    EXPECT_EQ(WeeklyCalendar::ParseMonthDayYear("1/2/2019"), At(2019, 1, 2));
}

TEST(WeeklyCalendarTest, RefusesMalformedDates) {
    // Month and day need no leading zero, but the year needs four digits, and a trailing space is
    // enough to refuse the text.
    for (const char* text : {"", "12/25", "25/12/2018", "02/30/2019", "12/25/18", "12-25-2018", "12/25/2018 ", "a/b/cdef"})
        EXPECT_EQ(WeeklyCalendar::ParseMonthDayYear(text), std::nullopt) << text;
}

struct WeekCase {
    const char* name;
    LocalDateTime clock;
    int weekNumber;
    int challengeNumber;
    LocalDateTime nextRollover;
    int daysUntilRollover;
};

class WeeklyCalendarWeekTest : public testing::TestWithParam<WeekCase> {};

TEST_P(WeeklyCalendarWeekTest, ComputesTheWeekFromTheClock) {
    const WeekCase& c = GetParam();
    const auto week = WeeklyCalendar::Compute(START, c.clock, c.clock, 0, 12);
    EXPECT_EQ(week.weekNumber, c.weekNumber);
    EXPECT_EQ(week.challengeNumber, c.challengeNumber);
    EXPECT_EQ(week.nextRollover, c.nextRollover);
    // The day count is the whole days left plus one: from 2 January 10:00 to 8 January is 5 days
    // 14 hours, so 6, and exactly at a rollover it is 7 + 1 = 8.
    EXPECT_EQ(week.daysUntilRollover, c.daysUntilRollover);
}

// 19 March 2019 is 84 days after the start, 12 full weeks, so it is week 13 with index (13 - 1) %
// 12 = 0. Clocks before the start stay in week 1 and count down to the start itself.
INSTANTIATE_TEST_SUITE_P(
    Weeks, WeeklyCalendarWeekTest,
    testing::Values(
        // Wednesday 2 January 2019, 10:00: 8 days in, the second week, the snowball game.
        WeekCase{"WorkedExample", At(2019, 1, 2, 10), 2, 1, At(2019, 1, 8), 6},
        WeekCase{"BeforeTheStart", At(2018, 12, 20, 12), 1, 0, START, 5},
        WeekCase{"LongBeforeTheStart", At(2017, 6, 1), 1, 0, START, 573},
        WeekCase{"AtTheStart", START, 1, 0, At(2019, 1, 1), 8},
        WeekCase{"LastSecondOfAWeek", At(2018, 12, 31, 23, 59, 59), 1, 0, At(2019, 1, 1), 1},
        WeekCase{"AtTheRollover", At(2019, 1, 1), 2, 1, At(2019, 1, 8), 8},
        WeekCase{"ThirteenthWeekWrapsAround", At(2019, 3, 19, 9), 13, 0, At(2019, 3, 26), 7},
        WeekCase{"TwelfthWeek", At(2019, 3, 18, 23), 12, 11, At(2019, 3, 19), 1}),
    [](const testing::TestParamInfo<WeekCase>& info) { return info.param.name; });

TEST(WeeklyCalendarTest, WeekOffsetMovesTheWeekButNeverBeforeTheFirst) {
    const LocalDateTime clock = At(2019, 1, 2, 10);
    EXPECT_EQ(WeeklyCalendar::Compute(START, clock, clock, 1, 12).weekNumber, 3);
    EXPECT_EQ(WeeklyCalendar::Compute(START, clock, clock, 11, 12).challengeNumber, 0);
    // Week 2 moved by -5 would be week -3, so the result is held at week 1 and index 0.
    const auto wayBack = WeeklyCalendar::Compute(START, clock, clock, -5, 12);
    EXPECT_EQ(wayBack.weekNumber, 1);
    EXPECT_EQ(wayBack.challengeNumber, 0);
    // The offset moves the rotation, not the rollover.
    EXPECT_EQ(wayBack.nextRollover, At(2019, 1, 8));
}

TEST(WeeklyCalendarTest, DaysAreTruncatedTowardZero) {
    EXPECT_EQ(WeeklyCalendar::WholeDays(START, At(2018, 12, 20, 12)), -4);
    EXPECT_EQ(WeeklyCalendar::WholeDays(START, At(2018, 12, 18, 1)), -6);
    // Six whole days back divided by 7 gives 0; at 7 days and 1 hour back the count becomes -1.
    EXPECT_EQ(WeeklyCalendar::WeeksSince(START, At(2018, 12, 18, 1)), 0);
    EXPECT_EQ(WeeklyCalendar::WeeksSince(START, At(2018, 12, 17, 23)), -1);
}

// The week turns at local midnight on the calendar, also on the night after clocks went forward:
// counted in elapsed hours, Tuesday 00:00 would still be a Monday of the previous week.
TEST(WeeklyCalendarTest, RolloverStaysAtMidnightAcrossADaylightSavingChange) {
    ScopedTimeZone zone("America/New_York");  // clocks went forward on Sunday 10 March 2019
    const LocalDateTime tuesday = At(2019, 3, 12);
    const auto week = WeeklyCalendar::Compute(START, tuesday, tuesday, 0, 12);
    // 77 calendar days after the start make 11 full weeks, hence week 12.
    EXPECT_EQ(week.weekNumber, 12);
    EXPECT_EQ(week.challengeNumber, 11);
    EXPECT_EQ(week.nextRollover, At(2019, 3, 19));
    EXPECT_EQ(week.daysUntilRollover, 8);

    const LocalDateTime mondayNight = At(2019, 3, 11, 23, 30);
    const auto before = WeeklyCalendar::Compute(START, mondayNight, mondayNight, 0, 12);
    EXPECT_EQ(before.weekNumber, 11);
    EXPECT_EQ(before.nextRollover, tuesday);
    EXPECT_EQ(before.daysUntilRollover, 1);
}

} // namespace
} // namespace Zorvex::Project
