/*
 * Checks only an API key's form: exactly 20 characters, each A to Z or 0 to 9.
 */
#include "game/data/analytics/AnalyticsSettings.h"

#include <algorithm>

namespace Zorvex::Project {

bool AnalyticsSettings::IsWellFormedApiKey(std::string_view key) {
    return key.size() == 20 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

} // namespace Zorvex::Project
