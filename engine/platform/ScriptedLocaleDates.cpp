/*
 * Passes the given time and the constructor's locale to LocaleDateFormat; the clock set by SetNow
 * plays no part, since each method formats its own argument.
 */
#include "engine/platform/ScriptedLocaleDates.h"

#include "engine/platform/LocaleDateFormat.h"

namespace Engine {

std::string ScriptedLocaleDates::ShortDate(LocalDateTime time) const {
    return LocaleDateFormat::ShortDate(time, _locale);
}

std::string ScriptedLocaleDates::DayMonthDay(LocalDateTime time) const {
    return LocaleDateFormat::DayMonthDay(time, _locale);
}

std::string ScriptedLocaleDates::HourMinute(LocalDateTime time) const {
    return LocaleDateFormat::HourMinute(time, _locale);
}

} // namespace Engine
