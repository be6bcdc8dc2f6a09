#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Zorvex::Tandrel::IO {

// File names handed to the file service are untrusted: they must name a file inside its folder.
// Refused are empty names, absolute names, any ".." part, names that end in a folder ("a/", "."),
// NUL characters, and names that leave the folder once joined - also through a symbolic link.
class FileNameGuard {
public:
    static bool IsAcceptableName(std::string_view name);
    // The folder joined with the name, or none (logged) when the name is refused.
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& folder, std::string_view name);

private:
    static bool StaysUnder(const std::filesystem::path& folder, const std::filesystem::path& joined);
};

} // namespace Zorvex::Tandrel::IO
