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
    // None (and `error` set) unless the text is such an object: a whole-number "id" within the
    // range of int, an optional array "data" of texts. Members of other names are ignored and
    // listed in `unknownMembers` when one is given.
    static std::optional<SerializedNotificationData> FromJson(std::string_view json, std::string& error,
                                                              std::vector<std::string>* unknownMembers = nullptr);
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
