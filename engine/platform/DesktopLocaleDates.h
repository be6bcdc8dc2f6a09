#pragma once

#include "engine/platform/ILocaleDates.h"

#include <locale>

namespace Engine {

// The player's locale from the environment and the process's time zone (TZ, else the system's).
class DesktopLocaleDates final : public ILocaleDates {
public:
    // The device clock in the player's locale.
    DesktopLocaleDates();
    DesktopLocaleDates(LocalClock clock, std::locale locale);

    LocalDateTime Now() const override { return _clock(); }
    std::string ShortDate(LocalDateTime time) const override;
    std::string DayMonthDay(LocalDateTime time) const override;
    std::string HourMinute(LocalDateTime time) const override;
    std::string TimeZoneName() const override;

private:
    LocalClock _clock;
    std::locale _locale;
};

} // namespace Engine
