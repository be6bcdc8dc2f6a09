#pragma once

#include "game/data/analytics/AnalyticsParameters.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Zorvex::Project {

class UnknownMembers;

// An analytics event waiting in the local queue. Stored as {"Action": text, "Data": {name: text}}.
class QueuedEvent {
public:
    QueuedEvent(std::string action, AnalyticsParameters data) : Action(std::move(action)), Data(std::move(data)) {}

    nlohmann::ordered_json ToJson() const;
    // None unless `json` is such an object; members of other names are ignored and go to `unknown`.
    static std::optional<QueuedEvent> FromJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);

    std::string Action;
    AnalyticsParameters Data;
};

} // namespace Zorvex::Project
