#pragma once

#include "engine/platform/LocalDateTime.h"

namespace Engine {

// The device's clock in its local time zone.
class DeviceLocalClock {
public:
    DeviceLocalClock() = delete;

    static LocalDateTime Now();
};

} // namespace Engine
