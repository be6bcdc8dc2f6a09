#pragma once

#include <string>
#include <string_view>

namespace Zorvex::Project {

// Configuration of the analytics services. The API keys are credentials: they go to the
// event-analytics client's start and nowhere else (never logged, never written to a file).
struct AnalyticsSettings {
    // The event-analytics keys of the two mobile builds, 20 upper-case letters and digits each.
    std::string iosApiKey = "ZK4V7Q2M9XT1B8R5W3N6";
    std::string androidApiKey = "P0L3H8D6F2J9S4G7C1YA";
    // The product's web domain, the "globalDomain" of the second page-state form.
    std::string webDomain = "www.vimblelive.example";

    static bool IsWellFormedApiKey(std::string_view key);
};

} // namespace Zorvex::Project
