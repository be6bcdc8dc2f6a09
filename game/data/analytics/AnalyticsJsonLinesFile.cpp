#include "game/data/analytics/AnalyticsJsonLinesFile.h"

#include "engine/core/Log.h"
#include "framework/io/FileNameGuard.h"

#include <fstream>

namespace Zorvex::Project {

AnalyticsJsonLinesFile::AnalyticsJsonLinesFile(const std::filesystem::path& dataFolder, std::string_view fileName) {
    if (auto joined = Tandrel::IO::FileNameGuard::Join(dataFolder, fileName)) _path = std::move(*joined);
}

bool AnalyticsJsonLinesFile::Append(const nlohmann::ordered_json& line) const {
    if (_path.empty()) {
        Engine::Log::Once(Engine::LogLevel::Error, "AnalyticsJsonLinesFile.NoPath",
                          "[AnalyticsJsonLinesFile]Append- No file to write analytics to; calls are dropped.");
        return false;
    }
    // Strings are escaped, so one call is one line whatever its texts hold.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::ofstream out(_path, std::ios::binary | std::ios::app);
    out << text << '\n';
    out.flush();
    if (out) return true;
    Engine::Log::Once(Engine::LogLevel::Error, "AnalyticsJsonLinesFile.Write." + _path.string(),
                      "[AnalyticsJsonLinesFile]Append- Cannot write " + _path.string() + "; calls are dropped.");
    return false;
}

} // namespace Zorvex::Project
