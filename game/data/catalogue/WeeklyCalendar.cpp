/*
 * Turns a start date and a clock reading into a week number, a place in the rotation and the next
 * rollover, by plain arithmetic on local date-times. Compute ties the helpers together: the week
 * comes from `date` plus the modifier, the rollover from `now` alone. No state is kept between
 * calls.
 */
#include "game/data/catalogue/WeeklyCalendar.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Zorvex::Project {

namespace {

using std::chrono::days;

constexpr days WEEK{7};

// Digits only, within the given length range.
std::optional<int> ReadNumber(std::string_view text, size_t minDigits, size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    // The end check rejects trailing text: from_chars reads "1x" as 1 and stops at the x.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<WeeklyCalendar::LocalDateTime> WeeklyCalendar::ParseMonthDayYear(std::string_view text) {
    const size_t first = text.find('/');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = text.find('/', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto month = ReadNumber(text.substr(0, first), 1, 2);
    const auto day = ReadNumber(text.substr(first + 1, second - first - 1), 1, 2);
    const auto year = ReadNumber(text.substr(second + 1), 4, 4);
    if (!month || !day || !year) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Catches what the digit counts let through: 2/30/2024 reads as three numbers but is no
    // calendar date.
    if (!date.ok()) return std::nullopt;
    return LocalDateTime{std::chrono::local_days{date}};
}

int64_t WeeklyCalendar::WholeDays(LocalDateTime from, LocalDateTime to) {
    // duration_cast truncates toward zero, as the rotation's day count does.
    return std::chrono::duration_cast<days>(to - from).count();
}

int64_t WeeklyCalendar::WeeksSince(LocalDateTime start, LocalDateTime date) {
    // 13 days give 1 week, and 6 days before the start give 0.
    return WholeDays(start, date) / 7;
}

WeeklyCalendar::LocalDateTime WeeklyCalendar::NextRollover(LocalDateTime start, LocalDateTime now) {
    if (now < start) return start;
    const auto weeksPassed = (now - start) / WEEK;  // whole weeks, both sides non-negative
    // The + 1 keeps the result strictly after `now`: exactly 7 days in, weeksPassed is 1 and the
    // rollover is day 14.
    return start + (weeksPassed + 1) * WEEK;
}

int WeeklyCalendar::DaysUntilRollover(LocalDateTime nextRollover, LocalDateTime now) {
    return static_cast<int>(WholeDays(now, nextRollover)) + 1;
}

WeeklyCalendar::Week WeeklyCalendar::Compute(LocalDateTime start, LocalDateTime date, LocalDateTime now,
                                             int64_t weekModifier, int rotationLength) {
    Week week;
    week.nextRollover = NextRollover(start, now);
    week.daysUntilRollover = DaysUntilRollover(week.nextRollover, now);
    // Keep the count inside an int, whatever offset the developer tool has piled up.
    constexpr int64_t maxCount = std::numeric_limits<int>::max() - 1;
    // The lower bound holds dates before the start and large negative modifiers in week 1 and
    // keeps the remainder below non-negative; the upper one leaves room for the + 1.
    const int64_t count = std::clamp<int64_t>(WeeksSince(start, date) + weekModifier, 0, maxCount);
    week.weekNumber = static_cast<int>(count + 1);
    week.challengeNumber = rotationLength > 0 ? static_cast<int>(count % rotationLength) : 0;
    return week;
}

} // namespace Zorvex::Project
