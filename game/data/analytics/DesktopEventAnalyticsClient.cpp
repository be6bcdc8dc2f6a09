/*
 * Records event-analytics calls as JSON lines in a local file instead of sending them over a
 * network. Logged and timed events share Write, while Start builds its own line.
 */
#include "game/data/analytics/DesktopEventAnalyticsClient.h"

#include "engine/core/Log.h"
#include "game/data/analytics/AnalyticsSettings.h"

namespace Zorvex::Project {

using nlohmann::ordered_json;

namespace {

// Begins as an explicit object so that an empty map is written as {} and not as null.
ordered_json ToJson(const AnalyticsParameters& parameters) {
    ordered_json object = ordered_json::object();
    for (const auto& [name, value] : parameters) object[name] = value;
    return object;
}

} // namespace

DesktopEventAnalyticsClient::DesktopEventAnalyticsClient(const std::filesystem::path& dataFolder)
    : _file(dataFolder) {}

void DesktopEventAnalyticsClient::Start(std::string_view iosApiKey, std::string_view androidApiKey,
                                        bool sendErrorReports) {
    // Says which key is wrong, never what it holds.
    const bool iosOk = AnalyticsSettings::IsWellFormedApiKey(iosApiKey);
    // Both keys are tested before either is reported, so two bad keys give two warnings.
    const bool androidOk = AnalyticsSettings::IsWellFormedApiKey(androidApiKey);
    if (!iosOk) Engine::Log::Warning("[DesktopEventAnalyticsClient]Start- The first API key is not 20 upper-case letters and digits.");
    if (!androidOk) Engine::Log::Warning("[DesktopEventAnalyticsClient]Start- The second API key is not 20 upper-case letters and digits.");
    // Malformed keys do not stop the start; they show up as a false keysWellFormed in the line
    // below.
    _started = true;
    ordered_json line;
    line["client"] = "events";
    line["call"] = "Start";
    line["keysWellFormed"] = iosOk && androidOk;
    line["sendErrorReports"] = sendErrorReports;
    _file.Append(line);
}

// The null pointer leaves the "parameters" member out of the line altogether.
void DesktopEventAnalyticsClient::LogEvent(const std::string& name) { Write("Event", name, nullptr); }

void DesktopEventAnalyticsClient::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Write("Event", name, &parameters);
}

void DesktopEventAnalyticsClient::StartTimedEvent(const std::string& name) { Write("StartTimedEvent", name, nullptr); }

// Passes a pointer even for an empty map, so the line then carries an empty "parameters" object.
void DesktopEventAnalyticsClient::EndTimedEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Write("EndTimedEvent", name, &parameters);
}

// The pointer is used only during the call, so passing the address of a caller's reference is
// enough.
void DesktopEventAnalyticsClient::Write(const char* call, const std::string& name,
                                        const AnalyticsParameters* parameters) const {
    ordered_json line;
    line["client"] = "events";
    line["call"] = call;
    line["name"] = name;
    if (parameters) line["parameters"] = ToJson(*parameters);
    _file.Append(line);
}

} // namespace Zorvex::Project
