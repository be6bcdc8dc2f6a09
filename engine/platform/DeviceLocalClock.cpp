#include "engine/platform/DeviceLocalClock.h"

#include <ctime>

namespace Engine {

LocalDateTime DeviceLocalClock::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // The time-zone database of the standard library is not available here; the C library's
    // offset for this instant is.
    const long offset = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    return LocalDateTime{now.time_since_epoch() + std::chrono::seconds(offset)};
}

} // namespace Engine
