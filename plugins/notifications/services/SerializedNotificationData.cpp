/*
 * Turns the id and its texts into one JSON object and back. Reading goes from the whole text to
 * its members, and the first mismatch ends it with a reason in `error` and no partial result.
 */
#include "plugins/notifications/services/SerializedNotificationData.h"

#include "engine/resources/JsonText.h"
#include "framework/utils/JsonExtensions.h"

#include <nlohmann/json.hpp>

namespace Zorvex::Plugins::LocalNotifications::Services {

std::string SerializedNotificationData::ToJson() const {
    // The ordered type keeps insertion order, so "id" is written before "data"; the plain type
    // would sort the names.
    nlohmann::ordered_json object;
    object["id"] = id;
    object["data"] = data;
    // An indent of -1 keeps everything on one line. With `replace`, bytes that are not valid UTF-8
    // become U+FFFD, where the default handler would throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SerializedNotificationData> SerializedNotificationData::FromJson(std::string_view json,
                                                                               std::string& error,
                                                                               std::vector<std::string>* unknownMembers) {
    Engine::JsonText::Failure failure;
    const auto parsed = Engine::JsonText::TryParse<nlohmann::json>(json, failure);
    if (!parsed) {
        error = "not JSON: " + failure.Describe();
        return std::nullopt;
    }
    if (!parsed->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // Collected before the id and data are checked, so names are appended even when the parse then
    // fails.
    if (unknownMembers)
        for (const auto& [member, value] : parsed->items())
            if (member != "id" && member != "data") unknownMembers->push_back(member);

    const auto id = parsed->find("id");
    const auto number = id == parsed->end() ? std::nullopt : Tandrel::JsonExtensions::ToInteger<int>(*id);
    if (!number) {
        error = "'id' is not a whole number within the range of int";
        return std::nullopt;
    }
    SerializedNotificationData result;
    result.id = *number;
    // An absent "data" leaves the list empty, but a null one is refused, as null is not an array.
    if (const auto data = parsed->find("data"); data != parsed->end()) {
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
