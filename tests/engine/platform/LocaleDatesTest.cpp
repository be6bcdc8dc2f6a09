/*
 * Checks how dates, times and the time zone name are written for the player. The desktop version
 * gets its clock as a function and its locale as an argument, so the tests feed it fixed moments
 * and compare exact text. The scripted version holds a time that can be set or moved forward, and
 * once installed in a scene it is the one the service lookup returns.
 */
#include "engine/platform/DesktopLocaleDates.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/ScriptedLocaleDates.h"

#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <locale>
#include <stdexcept>
#include <string>

using namespace Engine;

namespace {

using namespace std::chrono;

// Adds hours and minutes to midnight of the given day. The hour uses the 24-hour clock, so
// At(2018, 12, 25, 13, 0) is 1:00 PM, and the result is local time without a zone.
LocalDateTime At(int y, unsigned m, unsigned d, int hour, int minute) {
    return local_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

struct DateCase {
    LocalDateTime time;
    const char* shortDate;
    const char* dayMonthDay;
    const char* hourMinute;
};

class LocaleDatesFormatTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(LocaleDatesFormatTest, WritesUsEnglishOnTheGivenClock) {
    const DateCase& c = GetParam();
    const DesktopLocaleDates dates([&] { return c.time; }, std::locale::classic());
    EXPECT_EQ(dates.Now(), c.time);
    EXPECT_EQ(dates.ShortDate(dates.Now()), c.shortDate);
    EXPECT_EQ(dates.DayMonthDay(dates.Now()), c.dayMonthDay);
    EXPECT_EQ(dates.HourMinute(dates.Now()), c.hourMinute);
}

// The rows cover the edges of the 12-hour clock: 0:07 becomes 12:07 AM and 12:30 stays 12:30 PM.
// They also fix the padding: the short date writes 1/5, while the weekday form writes Jan 05.
INSTANTIATE_TEST_SUITE_P(Times, LocaleDatesFormatTest,
                         ::testing::Values(DateCase{At(2018, 12, 25, 13, 0), "12/25/2018", "Tue Dec 25", "1:00 PM"},
                                           DateCase{At(2019, 1, 5, 0, 7), "1/5/2019", "Sat Jan 05", "12:07 AM"},
                                           DateCase{At(2020, 2, 29, 12, 30), "2/29/2020", "Sat Feb 29", "12:30 PM"},
                                           DateCase{At(2021, 7, 4, 9, 59), "7/4/2021", "Sun Jul 04", "9:59 AM"},
                                           DateCase{At(2021, 7, 4, 23, 5), "7/4/2021", "Sun Jul 04", "11:05 PM"}));

TEST(LocaleDates, TheUtf8ClassicLocaleIsUsEnglishToo) {
    std::locale utf8;
    try {
        // The locale constructor throws when the system lacks this name, which skips the test
        // instead of failing it.
        utf8 = std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no C.UTF-8 locale here";
    }
    const DesktopLocaleDates dates([] { return At(2018, 12, 25, 13, 0); }, utf8);
    EXPECT_EQ(dates.ShortDate(dates.Now()), "12/25/2018") << "a four-digit year, not the C library's two";
    EXPECT_EQ(dates.HourMinute(dates.Now()), "1:00 PM");
}

TEST(LocaleDates, TheTimeZoneNameIsTheStandardOne) {
    // Built once, before either zone is set. Getting EST and then UTC from the same object shows
    // that the name is looked up at each call and must not be cached.
    const DesktopLocaleDates dates([] { return At(2021, 7, 4, 12, 0); }, std::locale::classic());
    {
        // Summer: the zone is on daylight time, but its standard name is asked for.
        const TestSupport::ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(dates.TimeZoneName(), "EST");
    }
    const TestSupport::ScopedTimeZone zone("UTC0");
    EXPECT_EQ(dates.TimeZoneName(), "UTC");
}

TEST(LocaleDates, TheSceneGetsTheDesktopOneUnlessAScriptedOneIsInstalled) {
    TestSupport::TestScene scene;
    EXPECT_NE(dynamic_cast<DesktopLocaleDates*>(&PlatformService<ILocaleDates>(scene.GetScene())), nullptr);

    // The cast reaches the setters that the interface lacks; it holds because the object installed
    // here has exactly that type.
    auto& scripted = static_cast<ScriptedLocaleDates&>(
        scene->SetService<ILocaleDates>(std::make_unique<ScriptedLocaleDates>(At(2018, 12, 25, 13, 0))));
    ILocaleDates& dates = PlatformService<ILocaleDates>(scene.GetScene());
    scripted.SetTimeZoneName("PST");
    // 13:00 plus 75 minutes is 14:15, written as 2:15 PM on the same day.
    scripted.Advance(minutes{75});
    EXPECT_EQ(dates.HourMinute(dates.Now()), "2:15 PM");
    EXPECT_EQ(dates.DayMonthDay(dates.Now()), "Tue Dec 25");
    EXPECT_EQ(dates.TimeZoneName(), "PST");
    scripted.SetNow(At(2019, 3, 1, 8, 0));
    EXPECT_EQ(dates.ShortDate(dates.Now()), "3/1/2019");
}

} // namespace
