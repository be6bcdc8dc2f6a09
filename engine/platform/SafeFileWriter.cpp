#include "engine/platform/SafeFileWriter.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

void RemoveQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

fs::path SafeFileWriter::StagingPath(const fs::path& target) {
    fs::path staged = target;
    staged += ".tmp";
    return staged;
}

bool SafeFileWriter::WriteAll(const fs::path& target, std::span<const uint8_t> bytes, const Prepare& prepare) {
    if (target.empty() || !target.has_filename()) {
        Log::Error(fmt::format("[SafeFileWriter]WriteAll- Refused to write to '{}': not a file path",
                                       target.string()));
        return false;
    }
    const fs::path staged = StagingPath(target);
    if (!WriteAndSync(staged, bytes)) {
        RemoveQuietly(staged);
        return false;
    }
    if (prepare && !prepare(staged)) {
        RemoveQuietly(staged);
        return false;
    }
    std::error_code error;
    fs::rename(staged, target, error);
    if (error) {
        Log::Error(fmt::format("[SafeFileWriter]WriteAll- Cannot move '{}' over '{}': {}", staged.string(),
                                       target.string(), error.message()));
        RemoveQuietly(staged);
        return false;
    }
    return true;
}

bool SafeFileWriter::WriteAndSync(const fs::path& file, std::span<const uint8_t> bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) {
        Log::Error(fmt::format("[SafeFileWriter]WriteAll- Cannot create '{}': {}", file.string(),
                                       std::strerror(errno)));
        return false;
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // The rename must not reach the disk before the bytes do.
    const bool synced = written && std::fflush(stream) == 0 && ::fsync(::fileno(stream)) == 0;
    const int savedErrno = errno;
    const bool closed = std::fclose(stream) == 0;
    if (!written || !synced || !closed) {
        Log::Error(fmt::format("[SafeFileWriter]WriteAll- Cannot write {} bytes to '{}': {}", bytes.size(),
                                       file.string(), std::strerror(savedErrno ? savedErrno : errno)));
        return false;
    }
    return true;
}

} // namespace Engine
