#pragma once

#include "plugins/notifications/ILocalNotificationService.h"

namespace Zorvex::Plugins::LocalNotifications::Services {

// Stands in where there are no notifications: every operation does nothing, nothing is received.
class DummyLocalNotificationService final : public ILocalNotificationService {
public:
    DummyLocalNotificationService() = default;

    ReceivedEvent& NotificationReceived() override { return _notificationReceived; }
    void ScheduleNotification(int, const std::string&, const std::string&, LocalDateTime,
                              const std::optional<NotificationData>&) override {}
    void CheckForNotifications() override {}
    void CancelNotification(int) override {}
    void CancelAllNotifications() override {}
    void Dispose() override {}

private:
    ReceivedEvent _notificationReceived;
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
