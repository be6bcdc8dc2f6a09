/*
 * Converts a queued event to and from its stored JSON, so that what ToJson writes is accepted
 * again by FromJson.
 */
#include "game/data/analytics/QueuedEvent.h"

#include "game/data/records/UnknownMembers.h"

namespace Zorvex::Project {

nlohmann::ordered_json QueuedEvent::ToJson() const {
    // Starting from an explicit object matters for an event without parameters: a default value
    // would be written as null, which FromJson refuses.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [name, value] : Data) data[name] = value;
    nlohmann::ordered_json json;
    json["Action"] = Action;
    json["Data"] = std::move(data);
    return json;
}

std::optional<QueuedEvent> QueuedEvent::FromJson(const nlohmann::ordered_json& json, UnknownMembers* unknown) {
    if (!json.is_object()) return std::nullopt;
    for (const auto& item : json.items())
        if (item.key() != "Action" && item.key() != "Data") UnknownMembers::Note(unknown, item.key());
    const auto action = json.find("Action");
    const auto data = json.find("Data");
    if (action == json.end() || !action->is_string() || data == json.end() || !data->is_object())
        return std::nullopt;
    AnalyticsParameters parameters;
    for (const auto& [name, value] : data->items()) {
        // One value that is not text rejects the whole event; {"score": 5} gives none, {"score":
        // "5"} is accepted.
        if (!value.is_string()) return std::nullopt;
        parameters.emplace(name, value.get<std::string>());
    }
    return QueuedEvent(action->get<std::string>(), std::move(parameters));
}

} // namespace Zorvex::Project
