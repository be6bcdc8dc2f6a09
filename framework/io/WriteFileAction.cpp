#include "framework/io/WriteFileAction.h"

#include "engine/core/Log.h"
#include "framework/io/FileDescriptor.h"
#include "framework/io/FileNameGuard.h"
#include "framework/io/FileService.h"

#include <openssl/rand.h>

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace Zorvex::Tandrel::IO {

namespace {

constexpr int UNIQUE_NAME_ATTEMPTS = 16;

std::string RandomSuffix() {
    std::array<unsigned char, 8> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no random source for a temporary file name");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

// A fresh file beside `target`, so the final rename stays on one file system.
std::pair<fs::path, FileDescriptor> CreateUniqueBeside(const fs::path& target) {
    for (int attempt = 1;; ++attempt) {
        fs::path candidate = target.parent_path() / (".tandrel-write-" + RandomSuffix() + ".tmp");
        try {
            FileDescriptor file = FileDescriptor::CreateNew(candidate);
            return {std::move(candidate), std::move(file)};
        } catch (const std::system_error& e) {
            if (e.code() != std::errc::file_exists || attempt == UNIQUE_NAME_ATTEMPTS) throw;
        }
    }
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

void LogFailure(const std::string& fileName, const char* reason) {
    Engine::Log::Error("[WriteFileAction] Execute - could not write \"" + fileName + "\": " + reason);
}

} // namespace

WriteFileAction::WriteFileAction(std::string fileName, std::span<const std::uint8_t> bytes, FileLocation location)
    : FileAction(FileActionType::Write, std::move(fileName)), _location(location), _contents(bytes.begin(), bytes.end()) {}

void WriteFileAction::Execute() {
    SetResult(Write());
    TriggerCompleted();
}

FileOperationResult WriteFileAction::Write() {
    if (FileName().empty()) return FileOperationResult::FileNotFound;
    try {
        if (_location != FileLocation::Temporary && _location != FileLocation::Permanent) {
            LogFailure(FileName(), "unknown file location");
            return FileOperationResult::PermissionsDenied;
        }
        const auto folder = FileService::FolderPath(_location);
        if (!folder) return FileOperationResult::PermissionsDenied;
        const auto target = FileNameGuard::Join(*folder, FileName());
        if (!target) return FileOperationResult::PermissionsDenied;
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
    auto [temporary, file] = CreateUniqueBeside(target);
    try {
        file.WriteAll(_contents);
        file.Sync();
        file.Close();
        // rename replaces the old file in one step: no moment without either file.
        fs::rename(temporary, target);
    } catch (...) {
        RemoveQuietly(temporary);
        throw;
    }
    FileDescriptor::SyncFolder(target.parent_path());
}

} // namespace Zorvex::Tandrel::IO
