/*
 * Gives a file's full path, its path below a folder and its name without extension, leaving the
 * full path text to PathText.
 */
#include "framework/io/FileInfoExtensions.h"

#include "framework/io/PathText.h"

namespace fs = std::filesystem;

namespace Zorvex::Tandrel {

std::string FileInfoExtensions::ToPathString(const fs::path& file) { return PathText::FullPath(file); }

std::optional<std::string> FileInfoExtensions::GetPathRelativeUnderDirectory(const fs::path& file,
                                                                             const std::optional<fs::path>& directory) {
    if (!directory) return std::nullopt;
    const std::string folder = PathText::FullPath(*directory);
    const std::string fullFile = PathText::FullPath(file);
    // The file's folder is tested rather than the file, so a file path equal to the directory,
    // such as "/a/b" under "/a/b", gives none.
    const std::string fileFolder = PathText::FullPath(fs::path(fullFile).parent_path());
    if (!fileFolder.starts_with(folder)) return std::nullopt;
    return PathText::Below(fullFile, folder);
}

std::string FileInfoExtensions::GetNameWithoutExtension(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto dot = name.rfind('.');
    // "a.tar.gz" gives "a.tar", while a name without a dot, or ending in one like "a.", is kept
    // whole.
    if (dot == std::string::npos || dot + 1 == name.size()) return name;
    return name.substr(0, dot);
}

} // namespace Zorvex::Tandrel
