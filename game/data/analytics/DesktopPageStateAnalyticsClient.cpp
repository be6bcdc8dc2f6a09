/*
 * Turns page-state calls into JSON objects and appends them to one file. Each public method starts
 * from Call, adds its own arguments if it has any, and hands the result to Write.
 */
#include "game/data/analytics/DesktopPageStateAnalyticsClient.h"

namespace Zorvex::Project {

using nlohmann::ordered_json;

namespace {

// Both shared keys go in first, and ordered_json keeps that order in the written line.
ordered_json Call(const char* call) {
    ordered_json line;
    line["client"] = "pageState";
    line["call"] = call;
    return line;
}

} // namespace

DesktopPageStateAnalyticsClient::DesktopPageStateAnalyticsClient(const std::filesystem::path& dataFolder)
    : _file(dataFolder) {}

void DesktopPageStateAnalyticsClient::TrackState(const std::string& state, const AnalyticsParameters& contextData) {
    ordered_json line = Call("TrackState");
    line["state"] = state;
    // Made an object up front because a default ordered_json is null: without parameters the line
    // still holds "contextData":{}.
    ordered_json context = ordered_json::object();
    for (const auto& [name, value] : contextData) context[name] = value;
    line["contextData"] = std::move(context);
    Write(std::move(line));
}

void DesktopPageStateAnalyticsClient::CollectLifecycleData() { Write(Call("CollectLifecycleData")); }

void DesktopPageStateAnalyticsClient::PauseCollectingLifecycleData() { Write(Call("PauseCollectingLifecycleData")); }

void DesktopPageStateAnalyticsClient::SetApplicationContext() { Write(Call("SetApplicationContext")); }

void DesktopPageStateAnalyticsClient::SetDebugLogging(bool enabled) {
    ordered_json line = Call("SetDebugLogging");
    line["enabled"] = enabled;
    Write(std::move(line));
}

void DesktopPageStateAnalyticsClient::Write(ordered_json line) const { _file.Append(line); }

} // namespace Zorvex::Project
