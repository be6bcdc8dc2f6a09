#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace Zorvex::Tandrel::IO {

// An open POSIX file, closed when dropped. Every failure throws std::system_error with the
// operating system's reason, so callers map one kind of error.
class FileDescriptor {
public:
    // A regular file only: anything else (a folder, a pipe) is refused rather than blocked on.
    static FileDescriptor OpenForReading(const std::filesystem::path& path);
    // Fails when anything of that name exists already.
    static FileDescriptor CreateNew(const std::filesystem::path& path);

    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    std::uint64_t Size() const;
    // Reads until the buffer is full or the file ends; the number of bytes read.
    std::size_t Read(std::span<std::uint8_t> buffer);
    void WriteAll(std::span<const std::uint8_t> bytes);
    void Close();

private:
    explicit FileDescriptor(int fd) : _fd(fd) {}

    int _fd = -1;
};

} // namespace Zorvex::Tandrel::IO
