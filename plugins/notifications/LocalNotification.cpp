/*
 * Looks up single values in a notification's extra data and writes the whole notification as one
 * line of text.
 */
#include "plugins/notifications/LocalNotification.h"

namespace Zorvex::Plugins::LocalNotifications {

std::optional<std::string> LocalNotification::Item(std::string_view key) const {
    const auto found = _data.find(std::string(key));
    if (found == _data.end()) return std::nullopt;
    return found->second;
}

std::string LocalNotification::ToString() const {
    std::string text = "[LocalNotification Id = " + std::to_string(Id) + ", [Data = ";
    // Keeps the separator between pairs only; without data the text ends in "[Data = ]]".
    bool first = true;
    for (const auto& [key, value] : _data) {
        if (!first) text += ", ";
        first = false;
        text += key + " = " + value;
    }
    return text + "]]";
}

} // namespace Zorvex::Plugins::LocalNotifications
