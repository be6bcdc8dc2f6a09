#pragma once

#include "engine/platform/LocalDateTime.h"

namespace Zorvex::Plugins::LocalNotifications {

// The platform's local date and time, under the names the plug-in uses.
using Engine::LocalClock;
using Engine::LocalDateTime;

} // namespace Zorvex::Plugins::LocalNotifications
