#include "plugins/notifications/services/SerializedNotificationData.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Zorvex::Plugins::LocalNotifications::Services {

std::string SerializedNotificationData::ToJson() const {
    nlohmann::ordered_json object;
    object["id"] = id;
    object["data"] = data;
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SerializedNotificationData> SerializedNotificationData::FromJson(std::string_view json,
                                                                               std::string& error) {
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    for (const auto& [member, value] : parsed.items()) {
        if (member != "id" && member != "data") {
            error = "unknown member '" + member + "'";
            return std::nullopt;
        }
    }
    const auto id = parsed.find("id");
    if (id == parsed.end() || !id->is_number_integer() || *id < std::numeric_limits<int>::min() ||
        *id > std::numeric_limits<int>::max()) {
        error = "'id' is not a whole number";
        return std::nullopt;
    }
    SerializedNotificationData result;
    result.id = id->get<int>();
    if (const auto data = parsed.find("data"); data != parsed.end()) {
        if (!data->is_array()) {
            error = "'data' is not an array";
            return std::nullopt;
        }
        for (const auto& entry : *data) {
            if (!entry.is_string()) {
                error = "an entry of 'data' is not a text";
                return std::nullopt;
            }
            result.data.push_back(entry.get<std::string>());
        }
    }
    return result;
}

} // namespace Zorvex::Plugins::LocalNotifications::Services
