/*
 * Queued deliveries wait in a list until a check empties it and raises one event for each.
 */
#include "plugins/notifications/services/RecordingNotificationPlatform.h"

#include <utility>

namespace Zorvex::Plugins::LocalNotifications::Services {

void RecordingNotificationPlatform::CheckForReceived() {
    ++_checkCount;
    // Emptied before raising, so a delivery queued by a handler waits for the next check.
    const std::vector<Delivery> due = std::exchange(_pending, {});
    for (const Delivery& delivery : due) _received.Raise(delivery.requestCode, delivery.extraData);
}

void RecordingNotificationPlatform::QueueDelivery(int requestCode, std::string extraData) {
    _pending.push_back({requestCode, std::move(extraData)});
}

} // namespace Zorvex::Plugins::LocalNotifications::Services
