#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Zorvex::Tandrel {

// Helpers on file references. Full paths are absolute and lexically normalised.
class FileInfoExtensions {
public:
    // The full path with every backslash turned into "/".
    static std::string ToPathString(const std::filesystem::path& file);
    // The file's full path below the folder's, without a leading "/": none when the folder is none
    // or the file's folder path does not begin with the folder's full path (a text prefix test).
    static std::optional<std::string> GetPathRelativeUnderDirectory(const std::filesystem::path& file,
                                                                    const std::optional<std::filesystem::path>& directory);
    // The name up to its last "." when it has an extension (a "." that is not the last character),
    // otherwise the whole name: "a.b.txt" gives "a.b", ".profile" gives "", "notes." stays.
    static std::string GetNameWithoutExtension(const std::filesystem::path& file);
};

} // namespace Zorvex::Tandrel
