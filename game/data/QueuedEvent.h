#pragma once

#include "game/data/AnalyticsParameters.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Zorvex::Project {

// An analytics event waiting in the local queue. Stored as {"Action": text, "Data": {name: text}}.
class QueuedEvent {
public:
    QueuedEvent(std::string action, AnalyticsParameters data) : Action(std::move(action)), Data(std::move(data)) {}

    nlohmann::ordered_json ToJson() const;
    // None unless `json` is exactly such an object.
    static std::optional<QueuedEvent> FromJson(const nlohmann::ordered_json& json);

    std::string Action;
    AnalyticsParameters Data;
};

} // namespace Zorvex::Project
