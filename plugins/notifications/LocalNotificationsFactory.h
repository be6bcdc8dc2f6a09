#pragma once

#include "plugins/notifications/ILocalNotificationService.h"
#include "plugins/notifications/LocalDateTime.h"

#include <filesystem>
#include <memory>

namespace Zorvex::Plugins::LocalNotifications {

// Makes the notification service of this build: the platform service over the desktop's
// notification stand-in, which keeps its notifications in the app's data folder.
class LocalNotificationsFactory {
public:
    LocalNotificationsFactory() = delete;

    // Uses the data folder of the active scene's application.
    static std::unique_ptr<ILocalNotificationService> CreateService();
    // `clock` (the device clock when empty) is what delays are counted from.
    static std::unique_ptr<ILocalNotificationService> CreateService(const std::filesystem::path& dataFolder,
                                                                    LocalClock clock = {});
};

} // namespace Zorvex::Plugins::LocalNotifications
