#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Zorvex::Tandrel::IO {

// File names handed to the file service are untrusted: they must name a file inside its folder.
// Refused are empty names, absolute names, any ".." part, names that end in a folder ("a/", "."),
// NUL characters, and names that leave the folder once joined - also through a symbolic link.
// A folder that is not one, or cannot be looked into, gives no place to any name; the log then
// names what is wrong with the folder, not the name.
class FileNameGuard {
public:
    static bool IsAcceptableName(std::string_view name);
    // The folder joined with the name, or none (logged) when the name is refused or the folder is
    // unfit. A folder that does not exist yet is fine.
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& folder, std::string_view name);
};

} // namespace Zorvex::Tandrel::IO
