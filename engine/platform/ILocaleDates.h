#pragma once

#include "engine/core/SceneService.h"
#include "engine/platform/LocalDateTime.h"

#include <memory>
#include <string>

namespace Engine {

class Scene;

// Dates and times for the player, in the player's locale, and "now" on the clock it was given.
class ILocaleDates : public SceneService {
public:
    virtual LocalDateTime Now() const = 0;
    // "12/25/2018" in US English.
    virtual std::string ShortDate(LocalDateTime time) const = 0;
    // "ddd MMM dd": "Tue Dec 25".
    virtual std::string DayMonthDay(LocalDateTime time) const = 0;
    // "h:mm tt": "1:00 PM".
    virtual std::string HourMinute(LocalDateTime time) const = 0;
    // The standard (not daylight-saving) name of the time zone: "EST".
    virtual std::string TimeZoneName() const = 0;

    static std::unique_ptr<ILocaleDates> MakeDesktop(Scene& scene);
};

} // namespace Engine
