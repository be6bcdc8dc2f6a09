/*
 * Checks which date texts are accepted and how local times are written, against times built from
 * plain numbers.
 */
#include "game/data/records/DateText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

using Zorvex::Project::DateText;

namespace {

// Goes through local_days, so the expected values depend on no time zone.
DateText::LocalDateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return DateText::LocalDateTime(local_days(year_month_day{std::chrono::year(year), std::chrono::month(month),
                                                             std::chrono::day(day)})) +
           hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

TEST(DateText, DatesAreExactlyYearMonthDayOfARealDay) {
    EXPECT_EQ(DateText::ParseDate("2024-02-29"), At(2024, 2, 29));
    EXPECT_EQ(DateText::FormatDate(At(2024, 2, 9, 23, 59)), "2024-02-09");
    // Besides impossible days and loose layouts, the list holds years outside the accepted range,
    // such as 1699 and 2201.
    for (const char* text : {"2023-02-29", "2024-00-10", "2024-1-10", "24-01-10", "2024-01-10 ", "0000-01-01", "1699-12-31", "2201-01-01", "abcd-ef-gh", ""})
        EXPECT_EQ(DateText::ParseDate(text), std::nullopt) << text;
}

TEST(DateText, DateTimesReadTheIsoFormsAndWriteOne) {
    // The Z shifts nothing, 20:20 stays 20:20, whereas a real offset such as +01:00 is refused
    // below.
    EXPECT_EQ(DateText::ParseDateTime("2018-09-06T20:20:00Z"), At(2018, 9, 6, 20, 20));
    EXPECT_EQ(DateText::ParseDateTime("2018-09-06 20:20"), At(2018, 9, 6, 20, 20));
    EXPECT_EQ(DateText::ParseDateTime("2018-09-06"), At(2018, 9, 6));
    EXPECT_EQ(DateText::ParseDateTime("2018-09-06T20:20:05.5"), At(2018, 9, 6, 20, 20, 5) + std::chrono::milliseconds(500));
    for (const char* text : {"2018-09-06T24:00:00", "2018-09-06T20:60", "2018-09-06X20:20", "2018-09-06T20:20:00+01:00",
                             "2018-09-06T20:20:00."})
        EXPECT_EQ(DateText::ParseDateTime(text), std::nullopt) << text;
    // Fractions are cut off, not rounded: 9.999 seconds are written as 09.
    EXPECT_EQ(DateText::FormatDateTime(At(2018, 9, 6, 7, 8, 9) + std::chrono::milliseconds(999)), "2018-09-06T07:08:09");
    EXPECT_EQ(DateText::StartOfDay(At(2018, 9, 6, 7, 8, 9)), At(2018, 9, 6));
}
