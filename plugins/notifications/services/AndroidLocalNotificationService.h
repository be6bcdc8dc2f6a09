#pragma once

#include "plugins/notifications/ILocalNotificationService.h"
#include "plugins/notifications/services/ILocalNotificationPlatform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Plugins::LocalNotifications::Services {

// The notification service over the platform's notification services: works out the delay, the
// ticker text and the cancellation id, and carries the extra data as a percent-escaped JSON text
// that comes back on receipt.
class AndroidLocalNotificationService final : public ILocalNotificationService {
public:
    static constexpr std::string_view SmallIcon = "icon_small";
    static constexpr std::string_view LargeIcon = "icon_large";

    // `clock` gives the local time the delay is counted from.
    AndroidLocalNotificationService(std::unique_ptr<ILocalNotificationPlatform> platform, LocalClock clock);
    ~AndroidLocalNotificationService() override;

    ReceivedEvent& NotificationReceived() override { return _notificationReceived; }

    void ScheduleNotification(int id, const std::string& title, const std::string& message, LocalDateTime date,
                              const std::optional<NotificationData>& data) override;
    void CheckForNotifications() override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    void Dispose() override;

    bool IsDisposed() const { return _disposed; }

    // The notification that a received platform notification stands for. Extra data that does
    // not parse counts as none (logged); a pair splits at its first "=".
    static LocalNotification Decode(int requestCode, std::string_view extraData);
    // "12" and " -3 " read as integers; "12a", "" and out-of-range values do not.
    static std::optional<int> ParseInteger(std::string_view text);

private:
    bool RefuseWhenDisposed(std::string_view operation) const;
    void OnPlatformReceived(int requestCode, const std::string& extraData);

    std::unique_ptr<ILocalNotificationPlatform> _platform;
    LocalClock _clock;
    bool _disposed = false;
    ReceivedEvent _notificationReceived;
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
