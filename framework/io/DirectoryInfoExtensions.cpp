/*
 * Resolves folder references to full path text, joins file names to them and cuts one path off
 * another, leaving the text work to PathText and the joining to FileNameGuard.
 */
#include "framework/io/DirectoryInfoExtensions.h"

#include "framework/io/FileNameGuard.h"
#include "framework/io/PathText.h"

namespace fs = std::filesystem;

namespace Zorvex::Tandrel {

std::string DirectoryInfoExtensions::ToPathString(const fs::path& directory) { return PathText::FullPath(directory); }

std::optional<fs::path> DirectoryInfoExtensions::GetFileInfo(const fs::path& directory, std::string_view fileName) {
    if (fileName.empty()) return std::nullopt;
    return IO::FileNameGuard::Join(fs::path(PathText::FullPath(directory)), fileName);
}

std::optional<std::string> DirectoryInfoExtensions::GetPathRelativeUnderDirectory(const fs::path& directory,
                                                                                  const std::optional<fs::path>& other) {
    if (!other) return std::nullopt;
    // The longer path goes first: "/a/b/c" with "/a/b" as the other folder gives "c".
    return PathText::Below(PathText::FullPath(directory), PathText::FullPath(*other));
}

} // namespace Zorvex::Tandrel
