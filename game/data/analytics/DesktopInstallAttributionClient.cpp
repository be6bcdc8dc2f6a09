/*
 * Each tracked event goes straight to the file as a small JSON object; nothing is buffered here.
 */
#include "game/data/analytics/DesktopInstallAttributionClient.h"

namespace Zorvex::Project {

DesktopInstallAttributionClient::DesktopInstallAttributionClient(const std::filesystem::path& dataFolder)
    : _file(dataFolder) {}

void DesktopInstallAttributionClient::TrackEvent(const std::string& name) {
    // ordered_json writes keys in insertion order.
    nlohmann::ordered_json line;
    line["client"] = "attribution";
    line["call"] = "TrackEvent";
    line["name"] = name;
    _file.Append(line);
}

} // namespace Zorvex::Project
