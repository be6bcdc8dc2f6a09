#pragma once

#include "engine/platform/LocalDateTime.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Project {

// Dates and times of the league records and the preferences as fixed-format texts, read and
// written in local calendar terms (no time zone is applied).
class DateText {
public:
    using LocalDateTime = Engine::LocalDateTime;

    DateText() = delete;

    // "yyyy-MM-dd" of the day `time` falls on.
    static std::string FormatDate(LocalDateTime time);
    // Exactly "yyyy-MM-dd" (four, two and two digits) naming a real calendar day from MIN_YEAR to
    // MAX_YEAR, at 00:00.
    static std::optional<LocalDateTime> ParseDate(std::string_view text);

    // "yyyy-MM-ddTHH:mm:ss", fractions of a second dropped.
    static std::string FormatDateTime(LocalDateTime time);
    // "yyyy-MM-dd", or that followed by "T" or a space and "HH:mm" or "HH:mm:ss", optionally
    // with a fraction of a second and a trailing "Z" (which is read as a plain calendar time).
    static std::optional<LocalDateTime> ParseDateTime(std::string_view text);

    // Midnight starting the day `time` falls on.
    static LocalDateTime StartOfDay(LocalDateTime time);
    // The date that stands for "no date": the clock's epoch, 1970-01-01 00:00.
    static constexpr LocalDateTime ZeroDate() { return LocalDateTime(); }

    // Years a date may have: the clock counts in nanoseconds, which reach only a few centuries
    // either side of its epoch.
    static constexpr int MIN_YEAR = 1700;
    static constexpr int MAX_YEAR = 2200;
};

} // namespace Zorvex::Project
