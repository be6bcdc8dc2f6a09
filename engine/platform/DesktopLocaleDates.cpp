/*
 * Gives the current time, dates as text and the time zone's name for the player's locale. The
 * clock and locale are fixed at construction, and formatting is left to LocaleDateFormat; only the
 * zone is read afresh on each call.
 */
#include "engine/platform/DesktopLocaleDates.h"

#include "engine/platform/DeviceLocalClock.h"
#include "engine/platform/LocaleDateFormat.h"

#include <ctime>

namespace Engine {

std::unique_ptr<ILocaleDates> ILocaleDates::MakeDesktop(Scene&) { return std::make_unique<DesktopLocaleDates>(); }

DesktopLocaleDates::DesktopLocaleDates()
    : DesktopLocaleDates(&DeviceLocalClock::Now, LocaleDateFormat::PlayerLocale()) {}

// An empty clock is replaced by the device's, since calling an empty function in Now would throw.
DesktopLocaleDates::DesktopLocaleDates(LocalClock clock, std::locale locale)
    : _clock(clock ? std::move(clock) : LocalClock(&DeviceLocalClock::Now)), _locale(std::move(locale)) {}

std::string DesktopLocaleDates::ShortDate(LocalDateTime time) const {
    return LocaleDateFormat::ShortDate(time, _locale);
}

std::string DesktopLocaleDates::DayMonthDay(LocalDateTime time) const {
    return LocaleDateFormat::DayMonthDay(time, _locale);
}

std::string DesktopLocaleDates::HourMinute(LocalDateTime time) const {
    return LocaleDateFormat::HourMinute(time, _locale);
}

std::string DesktopLocaleDates::TimeZoneName() const {
    // TZ may have changed since the last look.
    ::tzset();
    // Entry 0 is the zone's standard name, so the answer stays the same during summer time.
    return ::tzname[0] ? std::string(::tzname[0]) : std::string("UTC");
}

} // namespace Engine
