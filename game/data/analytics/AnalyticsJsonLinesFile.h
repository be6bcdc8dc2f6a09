#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Zorvex::Project {

// Where the desktop analytics clients put what they would have sent: one JSON object a line,
// appended to a file in the app's data folder, private to its owner (0600). The file is kept
// under a bound: once an append takes it past `maxBytes`, the oldest lines are dropped until it
// holds at most half of that.
class AnalyticsJsonLinesFile {
public:
    static constexpr std::string_view DefaultFileName = "analytics.jsonl";
    // Some 700 runs of play.
    static constexpr uintmax_t DefaultMaxBytes = 1024 * 1024;

    // A name that would leave the data folder is refused (logged) and nothing is ever written.
    AnalyticsJsonLinesFile(const std::filesystem::path& dataFolder, std::string_view fileName = DefaultFileName,
                           uintmax_t maxBytes = DefaultMaxBytes);

    // Appends the object as one line; false (logged once per run) when the file cannot be written.
    bool Append(const nlohmann::ordered_json& line) const;

    // Empty when the name was refused.
    const std::filesystem::path& Path() const { return _path; }

private:
    // Keeps the newest whole lines of the open file that fit in half the bound.
    void DropOldestLines(int fd, uintmax_t size) const;

    std::filesystem::path _path;
    uintmax_t _maxBytes;
};

} // namespace Zorvex::Project
