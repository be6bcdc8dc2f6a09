#pragma once

#include <chrono>
#include <functional>

namespace Engine {

// A wall-clock reading in the device's local time. Coarser local times (local_seconds, for one)
// convert to it implicitly.
using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// Where "now" comes from: the device clock by default, a fixed or stepped clock in tests.
using LocalClock = std::function<LocalDateTime()>;

} // namespace Engine
