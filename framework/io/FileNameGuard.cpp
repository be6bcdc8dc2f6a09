/*
 * Decides whether a file name may be used below a folder and builds the joined path. Join checks
 * the name alone with IsAcceptableName, then the folder, then the joined path twice: as text, and
 * with symbolic links resolved. The first failed check returns none with a log entry that blames
 * either the name or the folder. Nothing is created on disk.
 */
#include "framework/io/FileNameGuard.h"

#include "engine/core/Log.h"

#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace Zorvex::Tandrel::IO {

namespace {

// Compares the first path component, not the text: "../a" matches but "..a/b" does not.
bool BeginsWithParent(const fs::path& relative) { return !relative.empty() && *relative.begin() == ".."; }

// lexically_relative gives an empty path when there is no relative form and "." when both paths
// are equal; neither is a file below the folder.
bool IsInside(const fs::path& relative) { return !relative.empty() && relative != "." && !BeginsWithParent(relative); }

void LogRefusal(std::string_view name, std::string_view why) {
    Engine::Log::Warning("[FileNameGuard] Join - refused the file name \"" + std::string(name) + "\": " + std::string(why));
}

// The folder is at fault, not the name: say what is wrong with it, once, however often it is asked.
void LogFolderProblem(std::string_view name, const fs::path& folder, const std::string& problem) {
    const std::string message =
        "[FileNameGuard] Join - no place for \"" + std::string(name) + "\" in " + folder.string() + ": " + problem;
    Engine::Log::Once(Engine::LogLevel::Warning, message, message);
}

} // namespace

bool FileNameGuard::IsAcceptableName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    if (path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    // "./a" becomes "a" and passes, while "a/." becomes "a/", which has no file name and is
    // refused.
    const fs::path normal = path.lexically_normal();
    return !normal.empty() && normal != "." && normal.has_filename();
}

std::optional<fs::path> FileNameGuard::Join(const fs::path& folder, std::string_view name) {
    if (!IsAcceptableName(name)) {
        LogRefusal(name, "it must name a file inside its folder");
        return std::nullopt;
    }
    if (folder.empty()) {
        LogFolderProblem(name, folder, "there is no folder");
        return std::nullopt;
    }
    const fs::path joined = (folder / fs::path(name).lexically_normal()).lexically_normal();
    if (!IsInside(joined.lexically_relative(folder.lexically_normal()))) {
        LogRefusal(name, "it must name a file inside its folder");
        return std::nullopt;
    }
    // A folder not made yet is fine; one that is something else, or cannot be looked into, is not.
    std::error_code statusError;
    const fs::file_status status = fs::status(folder, statusError);
    // A missing folder can show up as an error code as well as a status, so that one error is let
    // through; any other, such as a denied lookup, refuses.
    if (statusError && statusError != std::errc::no_such_file_or_directory) {
        LogFolderProblem(name, folder, statusError.message());
        return std::nullopt;
    }
    if (fs::exists(status) && !fs::is_directory(status)) {
        LogFolderProblem(name, folder, "it is not a folder");
        return std::nullopt;
    }
    // Links inside the folder may point anywhere: compare the resolved forms too.
    std::error_code resolveError;
    // weakly_canonical resolves the part that exists and keeps the rest, so a path not made yet
    // can still be compared.
    const fs::path realFolder = fs::weakly_canonical(folder, resolveError);
    // Skipped after a failure, because a second call that succeeded would clear the first error.
    const fs::path realJoined = resolveError ? fs::path() : fs::weakly_canonical(joined, resolveError);
    if (resolveError) {
        LogFolderProblem(name, folder, resolveError.message());
        return std::nullopt;
    }
    if (!IsInside(realJoined.lexically_relative(realFolder))) {
        LogRefusal(name, "it leads out of its folder through a link");
        return std::nullopt;
    }
    return joined;
}

} // namespace Zorvex::Tandrel::IO
