#pragma once

#include "engine/platform/LocalDateTime.h"

#include <locale>
#include <string>

namespace Engine {

// Dates and times written the way a locale writes them. The classic locale ("C", "POSIX",
// "C.UTF-8") stands for US English.
class LocaleDateFormat {
public:
    LocaleDateFormat() = delete;

    // The locale's short date: "12/25/2018" (M/d/yyyy) in US English.
    static std::string ShortDate(LocalDateTime time, const std::locale& locale);
    // Abbreviated day and month names and a two-digit day: "Tue Dec 25".
    static std::string DayMonthDay(LocalDateTime time, const std::locale& locale);
    // Hour 1 to 12 without a leading zero, two-digit minutes and the AM / PM designator:
    // "1:05 PM". A locale without designators gives just "1:05".
    static std::string HourMinute(LocalDateTime time, const std::locale& locale);

    // The player's locale from the environment (LC_ALL, LC_TIME, LANG); the classic one when
    // that names no installed locale.
    static std::locale PlayerLocale();
};

} // namespace Engine
