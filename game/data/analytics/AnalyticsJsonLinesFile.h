#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace Zorvex::Project {

// Where the desktop analytics clients put what they would have sent: one JSON object a line,
// appended to a file in the app's data folder.
class AnalyticsJsonLinesFile {
public:
    static constexpr std::string_view DefaultFileName = "analytics.jsonl";

    // A name that would leave the data folder is refused (logged) and nothing is ever written.
    AnalyticsJsonLinesFile(const std::filesystem::path& dataFolder, std::string_view fileName = DefaultFileName);

    // Appends the object as one line; false (logged once per run) when the file cannot be written.
    bool Append(const nlohmann::ordered_json& line) const;

    // Empty when the name was refused.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Zorvex::Project
