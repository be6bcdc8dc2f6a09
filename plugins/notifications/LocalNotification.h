#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Plugins::LocalNotifications {

// Extra data of a notification, in the order it was given.
using NotificationData = nlohmann::ordered_map<std::string, std::string>;

// A received notification: its id and the extra data scheduled with it.
class LocalNotification {
public:
    LocalNotification(int id, NotificationData data) : Id(id), _data(std::move(data)) {}

    // The value of `key`, none when absent.
    std::optional<std::string> Item(std::string_view key) const;
    const NotificationData& Data() const { return _data; }

    // "[LocalNotification Id = 7, [Data = a = 1, b = 2]]"
    std::string ToString() const;

    int Id;

private:
    NotificationData _data;
};

} // namespace Zorvex::Plugins::LocalNotifications
