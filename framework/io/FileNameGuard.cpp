#include "framework/io/FileNameGuard.h"

#include "engine/core/Log.h"

#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace Zorvex::Tandrel::IO {

namespace {

bool BeginsWithParent(const fs::path& relative) { return !relative.empty() && *relative.begin() == ".."; }

void LogRefusal(std::string_view name) {
    Engine::Log::Warning("[FileNameGuard] Join - refused the file name \"" + std::string(name) +
                         "\": it must name a file inside its folder");
}

} // namespace

bool FileNameGuard::IsAcceptableName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    if (path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    const fs::path normal = path.lexically_normal();
    return !normal.empty() && normal != "." && normal.has_filename();
}

std::optional<fs::path> FileNameGuard::Join(const fs::path& folder, std::string_view name) {
    if (!IsAcceptableName(name)) {
        LogRefusal(name);
        return std::nullopt;
    }
    const fs::path joined = (folder / fs::path(name).lexically_normal()).lexically_normal();
    if (!StaysUnder(folder, joined)) {
        LogRefusal(name);
        return std::nullopt;
    }
    return joined;
}

bool FileNameGuard::StaysUnder(const fs::path& folder, const fs::path& joined) {
    const fs::path lexical = joined.lexically_relative(folder.lexically_normal());
    if (lexical.empty() || lexical == "." || BeginsWithParent(lexical)) return false;
    // Links inside the folder may point anywhere: compare the resolved forms too.
    std::error_code folderError;
    std::error_code joinedError;
    const fs::path realFolder = fs::weakly_canonical(folder, folderError);
    const fs::path realJoined = fs::weakly_canonical(joined, joinedError);
    if (folderError || joinedError) return false;
    const fs::path resolved = realJoined.lexically_relative(realFolder);
    return !resolved.empty() && resolved != "." && !BeginsWithParent(resolved);
}

} // namespace Zorvex::Tandrel::IO
