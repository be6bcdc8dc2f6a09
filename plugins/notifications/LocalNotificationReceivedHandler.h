#pragma once

#include "engine/core/Delegate.h"
#include "plugins/notifications/LocalNotification.h"

namespace Zorvex::Plugins::LocalNotifications {

using LocalNotificationReceivedHandler = Engine::Delegate<void(const LocalNotification&)>;

} // namespace Zorvex::Plugins::LocalNotifications
