/*
 * Wraps POSIX open, read, write and close so that one object owns one descriptor, with -1 meaning
 * none. The two factories create the objects, moves hand the descriptor on and leave -1 behind,
 * and the destructor closes whatever is still held. Code that writes needs to call Close itself to
 * learn of a failing close, because the destructor ignores it.
 */
#include "framework/io/FileDescriptor.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zorvex::Tandrel::IO {

namespace {

// Call this straight after the failing call, before anything else can change errno.
[[noreturn]] void ThrowLastError(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

} // namespace

FileDescriptor FileDescriptor::OpenForReading(const std::filesystem::path& path) {
    // Non-blocking so a pipe put in a file's place cannot hang the queue; regular files ignore it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) ThrowLastError("open for reading");
    // Owned from here on, so the throws below still close the descriptor.
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowLastError("stat");
    if (!S_ISREG(info.st_mode)) throw std::system_error(std::make_error_code(std::errc::invalid_argument), "not a regular file");
    return file;
}

FileDescriptor FileDescriptor::CreateNew(const std::filesystem::path& path) {
    // O_EXCL makes the existence check and the creation one step; the process umask still narrows
    // the 0666 mode.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) ThrowLastError("create");
    return FileDescriptor(fd);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
}

std::uint64_t FileDescriptor::Size() const {
    struct stat info {};
    if (::fstat(_fd, &info) != 0) ThrowLastError("stat");
    return static_cast<std::uint64_t>(info.st_size);
}

std::size_t FileDescriptor::Read(std::span<std::uint8_t> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        // A read may return fewer bytes than asked for, so each turn goes on from the total: with
        // 100 wanted and 60 read, the next asks for 40.
        const ssize_t n = ::read(_fd, buffer.data() + total, buffer.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError("read");
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    return total;
}

void FileDescriptor::WriteAll(std::span<const std::uint8_t> bytes) {
    std::size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t n = ::write(_fd, bytes.data() + total, bytes.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError("write");
        }
        total += static_cast<std::size_t>(n);
    }
}

void FileDescriptor::Close() {
    // Given up before closing, so the destructor does not close the same number again when this
    // throws.
    const int fd = std::exchange(_fd, -1);
    // Data may be lost on a failing close (network file systems): it counts as a failed write.
    if (fd >= 0 && ::close(fd) != 0) ThrowLastError("close");
}

} // namespace Zorvex::Tandrel::IO
