#pragma once

#include "engine/core/Event.h"
#include "plugins/notifications/LocalDateTime.h"
#include "plugins/notifications/LocalNotification.h"

#include <optional>
#include <string>

namespace Zorvex::Plugins::LocalNotifications {

// Local notifications without knowing the platform.
class ILocalNotificationService {
public:
    using ReceivedEvent = Engine::Event<void(const LocalNotification&)>;

    virtual ~ILocalNotificationService() = default;

    // Raised when the platform reports a received notification of this app. Subscribe with a
    // LocalNotificationReceivedHandler.
    virtual ReceivedEvent& NotificationReceived() = 0;

    // Shows the notification at `date`; `id` identifies it for cancelling and replacing. The
    // caller's `data` is read, never changed.
    virtual void ScheduleNotification(int id, const std::string& title, const std::string& message,
                                      LocalDateTime date, const std::optional<NotificationData>& data) = 0;
    // What the platform has received arrives through NotificationReceived.
    virtual void CheckForNotifications() = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    // Ends the service for good.
    virtual void Dispose() = 0;

protected:
    ILocalNotificationService() = default;
    ILocalNotificationService(const ILocalNotificationService&) = delete;
    ILocalNotificationService& operator=(const ILocalNotificationService&) = delete;
};

} // namespace Zorvex::Plugins::LocalNotifications
