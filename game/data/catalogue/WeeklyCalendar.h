#pragma once

#include "engine/platform/LocalDateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zorvex::Project {

// The weekly rotation's calendar. Weeks run from a start date (midnight starting a Tuesday) in steps
// of seven days. Everything works on local calendar values, never through a time zone, so a
// daylight-saving change does not move the rollover away from midnight.
class WeeklyCalendar {
public:
    using LocalDateTime = Engine::LocalDateTime;

    struct Week {
        int weekNumber = 1;       // 1-based, offset included
        int challengeNumber = 0;  // position in the rotation
        LocalDateTime nextRollover{};
        int daysUntilRollover = 0;
    };

    WeeklyCalendar() = delete;

    // "month/day/year" (one or two digits for month and day, four for the year) at 00:00; none for
    // anything else, an impossible date included.
    static std::optional<LocalDateTime> ParseMonthDayYear(std::string_view text);

    // Whole days from `from` to `to`, truncated toward zero (negative when `to` is earlier).
    static int64_t WholeDays(LocalDateTime from, LocalDateTime to);
    // Whole weeks of the whole days since `start`, truncated toward zero.
    static int64_t WeeksSince(LocalDateTime start, LocalDateTime date);
    // The first start + 7k days (k >= 0) that lies after `now`.
    static LocalDateTime NextRollover(LocalDateTime start, LocalDateTime now);
    // Whole days left until the rollover, plus one: 1 to 7, and 8 exactly at a rollover instant.
    static int DaysUntilRollover(LocalDateTime nextRollover, LocalDateTime now);

    // The week that `date` falls in, moved by `weekModifier` weeks (never before the first week);
    // the rollover is counted from `now`, the game clock.
    static Week Compute(LocalDateTime start, LocalDateTime date, LocalDateTime now, int64_t weekModifier,
                        int rotationLength);
};

} // namespace Zorvex::Project
