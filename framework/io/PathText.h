#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Tandrel {

// The text forms shared by the folder and file helpers.
class PathText {
public:
    // Absolute, lexically normalised, "/" separators only, no trailing "/".
    static std::string FullPath(const std::filesystem::path& path);
    // `full` past the prefix `base`, one leading "/" dropped; none when `base` is not a prefix.
    static std::optional<std::string> Below(std::string_view full, std::string_view base);
};

} // namespace Zorvex::Tandrel
