#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Plugins::LocalNotifications::Services {

// The extra data as it travels with a platform notification: the id and one "key=value" text
// per entry, as the compact JSON object {"id": 7, "data": ["a=1"]}.
struct SerializedNotificationData {
    int id = 0;
    std::vector<std::string> data;

    std::string ToJson() const;
    // None (and `error` set) unless the text is exactly such an object: an integer "id", an
    // array "data" of texts, no other members.
    static std::optional<SerializedNotificationData> FromJson(std::string_view json, std::string& error);
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
