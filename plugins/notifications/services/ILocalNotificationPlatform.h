#pragma once

#include "engine/core/Event.h"
#include "plugins/notifications/services/NotificationRequest.h"

#include <string>

namespace Zorvex::Plugins::LocalNotifications::Services {

// The device's notification services as the service sees them.
class ILocalNotificationPlatform {
public:
    // The request code of a received notification and the extra data it was scheduled with
    // (empty when it had none).
    using ReceivedEvent = Engine::Event<void(int, const std::string&)>;

    virtual ~ILocalNotificationPlatform() = default;

    virtual void Schedule(const NotificationRequest& request) = 0;
    // Delivers what has been received since the last check through Received.
    virtual void CheckForReceived() = 0;
    virtual void Cancel(int requestCode) = 0;
    virtual void CancelAll() = 0;
    virtual ReceivedEvent& Received() = 0;

protected:
    ILocalNotificationPlatform() = default;
    ILocalNotificationPlatform(const ILocalNotificationPlatform&) = delete;
    ILocalNotificationPlatform& operator=(const ILocalNotificationPlatform&) = delete;
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
