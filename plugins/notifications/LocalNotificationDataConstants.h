#pragma once

#include <string_view>

namespace Zorvex::Plugins::LocalNotifications {

// Keys of the extra data that the service reads itself instead of passing them on.
class LocalNotificationDataConstants {
public:
    LocalNotificationDataConstants() = delete;

    // The ticker text shown in the status bar.
    static constexpr std::string_view TickerText = "tickerText";
    // The id of a notification that this one cancels when it fires.
    static constexpr std::string_view CancellationId = "cancellationId";
};

} // namespace Zorvex::Plugins::LocalNotifications
