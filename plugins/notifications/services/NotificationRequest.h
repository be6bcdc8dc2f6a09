#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zorvex::Plugins::LocalNotifications::Services {

// One notification as the platform is asked to show it.
struct NotificationRequest {
    // Seconds from now; negative for a date already past.
    int64_t delaySeconds = 0;
    std::string title;
    std::string text;
    std::optional<std::string> tickerText;
    std::string smallIcon;
    std::string largeIcon;
    // Identifies the notification: scheduling the same code again replaces it.
    int requestCode = 0;
    // The notification that this one cancels when it fires.
    std::optional<int> cancelId;
    // Percent-escaped JSON, handed back unchanged on receipt.
    std::optional<std::string> extraData;
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
