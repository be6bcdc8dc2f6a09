/*
 * Loads one named file into memory and reports how it went. Execute stores the result of Read
 * before it signals completion, so that listeners find the final result. Read looks the file up
 * through FileService when the action runs, loads it with ReadWhole and turns lookup and load
 * failures into result codes.
 */
#include "framework/io/ReadFileAction.h"

#include "engine/core/Log.h"
#include "framework/io/FileDescriptor.h"
#include "framework/io/FileService.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Zorvex::Tandrel::IO {

namespace {

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
    FileDescriptor file = FileDescriptor::OpenForReading(path);
    const std::uint64_t size = file.Size();
    // Checked before the cast to size_t, which on a 32-bit build could cut a huge size down to a
    // small buffer.
    if (size > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()))
        throw std::length_error("file too large to read into memory");
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size));
    // The file may have shrunk since it was measured: keep what was there.
    buffer.resize(file.Read(buffer));
    file.Close();
    return buffer;
}

void LogFailure(const std::string& fileName, const char* reason) {
    Engine::Log::Error("[ReadFileAction] Execute - could not read \"" + fileName + "\": " + reason);
}

} // namespace

ReadFileAction::ReadFileAction(std::string fileName) : FileAction(FileActionType::Read, std::move(fileName)) {}

void ReadFileAction::Execute() {
    SetResult(Read());
    TriggerCompleted();
}

FileOperationResult ReadFileAction::Read() {
    if (FileName().empty()) return FileOperationResult::FileNotFound;
    try {
        const auto path = FileService::GetFullPath(FileName());
        if (!path) return FileOperationResult::FileNotFound;
        // Assigned only once ReadWhole has returned, so a failed read leaves no partial bytes
        // here.
        _contents = ReadWhole(*path);
        return FileOperationResult::Success;
    } catch (const std::system_error& e) {
        LogFailure(FileName(), e.what());
        // Removed between finding and opening it.
        if (e.code() == std::errc::no_such_file_or_directory) return FileOperationResult::FileNotFound;
        // Here and below, PermissionsDenied covers every failure other than a missing file,
        // including a file that is too large; the log has the actual reason.
        return FileOperationResult::PermissionsDenied;
    } catch (const std::exception& e) {
        LogFailure(FileName(), e.what());
        return FileOperationResult::PermissionsDenied;
    } catch (...) {
        LogFailure(FileName(), "unknown error");
        return FileOperationResult::PermissionsDenied;
    }
}

} // namespace Zorvex::Tandrel::IO
