#pragma once

#include "plugins/notifications/LocalDateTime.h"

namespace Zorvex::Plugins::LocalNotifications {

// The device's clock in its local time zone.
class DeviceLocalClock {
public:
    DeviceLocalClock() = delete;

    static LocalDateTime Now();
};

} // namespace Zorvex::Plugins::LocalNotifications
