#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvex::Tandrel {

// Helpers on folder references. Full paths are absolute and lexically normalised.
class DirectoryInfoExtensions {
public:
    // The full path with every backslash turned into "/".
    static std::string ToPathString(const std::filesystem::path& directory);
    // None for an empty name, or one that would leave the folder; otherwise the file under the folder.
    static std::optional<std::filesystem::path> GetFileInfo(const std::filesystem::path& directory, std::string_view fileName);
    // The part of the folder's full path below `other`'s, without a leading "/": none when `other`
    // is none or its full path is not a prefix of the folder's. The test is on text, so a sibling
    // whose name extends `other`'s also counts ("/a/bc" under "/a/b" gives "c"); the same folder
    // gives an empty text.
    static std::optional<std::string> GetPathRelativeUnderDirectory(const std::filesystem::path& directory,
                                                                    const std::optional<std::filesystem::path>& other);
};

} // namespace Zorvex::Tandrel
