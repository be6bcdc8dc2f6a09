#pragma once

#include "game/data/analytics/AnalyticsValue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Zorvex::Project {

// Parameters of an analytics event, name -> text, in the order they were added.
using AnalyticsParameters = nlohmann::ordered_map<std::string, std::string>;
// Parameters given as values, turned into texts before they are queued or sent.
using AnalyticsObjectParameters = nlohmann::ordered_map<std::string, AnalyticsValue>;

} // namespace Zorvex::Project
