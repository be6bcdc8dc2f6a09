#pragma once

#include "engine/platform/ILocaleDates.h"

#include <locale>

namespace Engine {

// For tests: a clock the test sets and moves, a locale (US English unless given) and a time-zone
// name of the test's choosing ("UTC" unless set).
class ScriptedLocaleDates final : public ILocaleDates {
public:
    explicit ScriptedLocaleDates(LocalDateTime now = {}, std::locale locale = std::locale::classic())
        : _now(now), _locale(std::move(locale)) {}

    LocalDateTime Now() const override { return _now; }
    std::string ShortDate(LocalDateTime time) const override;
    std::string DayMonthDay(LocalDateTime time) const override;
    std::string HourMinute(LocalDateTime time) const override;
    std::string TimeZoneName() const override { return _zone; }

    void SetNow(LocalDateTime now) { _now = now; }
    void Advance(LocalDateTime::duration by) { _now += by; }
    void SetTimeZoneName(std::string zone) { _zone = std::move(zone); }

private:
    LocalDateTime _now;
    std::locale _locale;
    std::string _zone = "UTC";
};

} // namespace Engine
