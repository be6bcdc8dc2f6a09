/*
 * Stores a byte buffer under a checked name, with a different policy for each folder. Execute
 * records the result of Write before it signals completion. Write finds the folder, lets
 * FileNameGuard join the name, makes missing parent folders and calls WriteNewFile for Temporary
 * or ReplaceFile for Permanent. Both report failure by throwing, which Write logs and turns into
 * PermissionsDenied.
 */
#include "framework/io/WriteFileAction.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFileWriter.h"
#include "framework/io/FileDescriptor.h"
#include "framework/io/FileNameGuard.h"
#include "framework/io/FileService.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace Zorvex::Tandrel::IO {

namespace {

// The error-code form keeps a failed removal from replacing the exception that the caller is about
// to rethrow.
void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

void LogFailure(const std::string& fileName, const char* reason) {
    Engine::Log::Error("[WriteFileAction] Execute - could not write \"" + fileName + "\": " + reason);
}

} // namespace

// The bytes are copied because the action runs from a queue, when the caller's span may no longer
// be valid.
WriteFileAction::WriteFileAction(std::string fileName, std::span<const std::uint8_t> bytes, FileLocation location)
    : FileAction(FileActionType::Write, std::move(fileName)), _location(location), _contents(bytes.begin(), bytes.end()) {}

void WriteFileAction::Execute() {
    SetResult(Write());
    TriggerCompleted();
}

FileOperationResult WriteFileAction::Write() {
    if (FileName().empty()) return FileOperationResult::FileNotFound;
    try {
        // FolderPath takes anything but Temporary as Permanent, so an unknown value has to be
        // stopped before it.
        if (_location != FileLocation::Temporary && _location != FileLocation::Permanent) {
            LogFailure(FileName(), "unknown file location");
            return FileOperationResult::PermissionsDenied;
        }
        const auto folder = FileService::FolderPath(_location);
        if (!folder) return FileOperationResult::PermissionsDenied;
        const auto target = FileNameGuard::Join(*folder, FileName());
        if (!target) return FileOperationResult::PermissionsDenied;
        // For "a/b.txt" this makes "a", and the folder itself if it is missing; existing folders
        // are left alone.
        fs::create_directories(target->parent_path());
        if (_location == FileLocation::Temporary) {
            WriteNewFile(*target);
        } else {
            ReplaceFile(*target);
        }
        return FileOperationResult::Success;
    } catch (const std::exception& e) {
        LogFailure(FileName(), e.what());
        return FileOperationResult::PermissionsDenied;
    } catch (...) {
        LogFailure(FileName(), "unknown error");
        return FileOperationResult::PermissionsDenied;
    }
}

void WriteFileAction::WriteNewFile(const fs::path& target) const {
    // Kept outside the try: if creation fails because the name is taken, that file is not ours and
    // must not be removed.
    FileDescriptor file = FileDescriptor::CreateNew(target);
    try {
        file.WriteAll(_contents);
        file.Close();
    } catch (...) {
        // The file is ours (created just now): a half-written one must not stay behind.
        RemoveQuietly(target);
        throw;
    }
}

void WriteFileAction::ReplaceFile(const fs::path& target) const {
    // Staged beside the target, synced, renamed over it in one step and the folder synced: no
    // moment without either file, and nothing half-written left behind.
    if (!Engine::SafeFileWriter::WriteAll(target, _contents))
        throw std::runtime_error("the file could not be replaced (see the line above)");
}

} // namespace Zorvex::Tandrel::IO
