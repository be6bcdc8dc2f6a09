/*
 * Removes one regular file and reports the outcome through the action's result and its Completed
 * event.
 */
#include "framework/io/DeleteFileAction.h"

#include "engine/core/Log.h"

#include <exception>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace Zorvex::Tandrel::IO {

DeleteFileAction::DeleteFileAction(std::string fullPath) : FileAction(FileActionType::Delete, std::move(fullPath)) {}

void DeleteFileAction::Execute() {
    // The result has to be in place before Completed is raised: it starts out as Success, so
    // subscribers would otherwise see a failed deletion as done.
    SetResult(Delete());
    TriggerCompleted();
}

FileOperationResult DeleteFileAction::Delete() const {
    if (FileName().empty()) return FileOperationResult::FileNotFound;
    try {
        const fs::path path(FileName());
        // Files only: a folder of that name is not what was asked for.
        if (!fs::is_regular_file(path)) return FileOperationResult::FileNotFound;
        // False means that the file disappeared after the check above, so it counts as not found.
        // For a symbolic link to a file, the link itself is removed.
        return fs::remove(path) ? FileOperationResult::Success : FileOperationResult::FileNotFound;
    } catch (const std::exception& e) {
        Engine::Log::Error("[DeleteFileAction] Execute - could not delete \"" + FileName() + "\": " + e.what());
        return FileOperationResult::PermissionsDenied;
    } catch (...) {
        Engine::Log::Error("[DeleteFileAction] Execute - could not delete \"" + FileName() + "\": unknown error");
        return FileOperationResult::PermissionsDenied;
    }
}

} // namespace Zorvex::Tandrel::IO
