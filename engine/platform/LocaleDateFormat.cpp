/*
 * Writes local times as text by splitting them into a std::tm and letting the given locale format
 * it. The hour and the classic locale's short date are put together by hand instead. The locale is
 * set on a private stream, so the global one is neither used nor changed.
 */
#include "engine/platform/LocaleDateFormat.h"

#include <fmt/format.h>

#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {

std::tm ToTm(LocalDateTime time) {
    using namespace std::chrono;
    // Rounds down, not toward zero, so a time before 1970 still gets its own midnight and a
    // non-negative time of day.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{floor<seconds>(time - day)};
    std::tm tm{};
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    tm.tm_hour = static_cast<int>(clock.hours().count());
    tm.tm_min = static_cast<int>(clock.minutes().count());
    tm.tm_sec = static_cast<int>(clock.seconds().count());
    tm.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    // Counts from zero: January 1 is 0 and December 25, 2018 is 358.
    tm.tm_yday = static_cast<int>((day - local_days{date.year() / January / 1}).count());
    // Negative means unknown: a local time does not say whether daylight saving applies.
    tm.tm_isdst = -1;
    return tm;
}

std::string Put(const std::tm& tm, const char* format, const std::locale& locale) {
    std::ostringstream text;
    text.imbue(locale);
    text << std::put_time(&tm, format);
    return text.str();
}

// "C", "POSIX" and their UTF-8 forms ("C.UTF-8"): no language of their own.
bool IsClassic(const std::locale& locale) {
    const std::string name = locale.name();
    return locale == std::locale::classic() || name == "POSIX" || name.starts_with("C.");
}

} // namespace

std::string LocaleDateFormat::ShortDate(LocalDateTime time, const std::locale& locale) {
    const std::tm tm = ToTm(time);
    // The classic locale's %x has a two-digit year; US English writes all four.
    if (IsClassic(locale)) return fmt::format("{}/{}/{}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return Put(tm, "%x", locale);
}

std::string LocaleDateFormat::DayMonthDay(LocalDateTime time, const std::locale& locale) {
    return Put(ToTm(time), "%a %b %d", locale);
}

std::string LocaleDateFormat::HourMinute(LocalDateTime time, const std::locale& locale) {
    const std::tm tm = ToTm(time);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    const std::string designator = Put(tm, "%p", locale);
    // Leaving early avoids a trailing space where the locale has no designator.
    if (designator.empty()) return fmt::format("{}:{:02}", hour, tm.tm_min);
    return fmt::format("{}:{:02} {}", hour, tm.tm_min, designator);
}

std::locale LocaleDateFormat::PlayerLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

} // namespace Engine
