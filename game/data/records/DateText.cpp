/*
 * Converts calendar times to fixed-width text and back. Both parsers use ReadDay for the first ten
 * characters, and ParseDateTime then works through the rest from left to right, giving none at the
 * first part that does not fit. Formatting and StartOfDay round down to whole days, so times
 * before 1970 land on the right day too.
 */
#include "game/data/records/DateText.h"

#include <fmt/format.h>

#include <chrono>

namespace Zorvex::Project {

namespace {

using namespace std::chrono;

// Exactly `digits` decimal digits at `position`.
std::optional<int> ReadNumber(std::string_view text, size_t position, size_t digits) {
    // Lets callers pass a text that ends too early, such as the one-digit seconds of "10:15:3",
    // and get none instead of a read past the end.
    if (position + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = position; i < position + digits; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<local_days> ReadDay(std::string_view text) {
    // Longer text is accepted, since ParseDateTime passes its whole input; ParseDate checks the
    // length itself.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = ReadNumber(text, 0, 4);
    const auto month = ReadNumber(text, 5, 2);
    const auto day = ReadNumber(text, 8, 2);
    if (!year || !month || !day || *year < DateText::MIN_YEAR || *year > DateText::MAX_YEAR) return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // The digit and year tests above do not limit the month and day: 2023-02-30 is turned away
    // here.
    if (!date.ok()) return std::nullopt;
    return local_days(date);
}

bool AllDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}

} // namespace

std::string DateText::FormatDate(LocalDateTime time) {
    // Uses floor, not a cast that rounds toward zero: 1969-12-31 18:00 is -6 hours from the epoch
    // and must give day -1, not day 0.
    const year_month_day date{floor<days>(time)};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::optional<DateText::LocalDateTime> DateText::ParseDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    const auto day = ReadDay(text);
    if (!day) return std::nullopt;
    return LocalDateTime(*day);
}

std::string DateText::FormatDateTime(LocalDateTime time) {
    const auto day = floor<days>(time);
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return fmt::format("{}T{:02}:{:02}:{:02}", FormatDate(time), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<DateText::LocalDateTime> DateText::ParseDateTime(std::string_view text) {
    const auto day = ReadDay(text);
    if (!day) return std::nullopt;
    if (text.size() == 10) return LocalDateTime(*day);
    if (text[10] != 'T' && text[10] != ' ') return std::nullopt;
    std::string_view rest = text.substr(11);
    // Removed before the length tests so that "10:15Z" counts as the five characters of HH:mm.
    if (!rest.empty() && rest.back() == 'Z') rest.remove_suffix(1);

    if (rest.size() < 5 || rest[2] != ':') return std::nullopt;
    const auto hour = ReadNumber(rest, 0, 2);
    const auto minute = ReadNumber(rest, 3, 2);
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    int second = 0;
    std::string_view fraction;
    if (rest.size() > 5) {
        if (rest[5] != ':') return std::nullopt;
        const auto read = ReadNumber(rest, 6, 2);
        // A leap second, 60, is refused.
        if (!read || *read > 59) return std::nullopt;
        second = *read;
        if (rest.size() > 8) {
            if (rest[8] != '.') return std::nullopt;
            fraction = rest.substr(9);
            if (!AllDigits(fraction)) return std::nullopt;
        }
    }
    LocalDateTime result = LocalDateTime(*day) + hours(*hour) + minutes(*minute) + seconds(second);
    // Up to the clock's own resolution; further digits are dropped.
    system_clock::duration part{};
    system_clock::duration unit = duration_cast<system_clock::duration>(seconds(1));
    for (const char c : fraction) {
        // Each digit is worth a tenth of the one before: ".25" adds 2 x 100 ms and 5 x 10 ms, 250
        // ms in all. Once the unit falls to zero ticks, no further digit can count.
        unit /= 10;
        if (unit.count() == 0) break;
        part += unit * (c - '0');
    }
    return result + part;
}

DateText::LocalDateTime DateText::StartOfDay(LocalDateTime time) { return LocalDateTime(floor<days>(time)); }

} // namespace Zorvex::Project
