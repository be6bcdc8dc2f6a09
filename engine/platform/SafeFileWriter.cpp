#include "engine/platform/SafeFileWriter.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr int UniqueNameAttempts = 16;
constexpr size_t SuffixDigits = 12;
constexpr std::string_view StagedEnding = ".tmp";
// Leaves room for the dot, the suffix and ".tmp" within a file name's 255 bytes.
constexpr size_t MaxStagedBaseLength = 200;

std::string Describe(int error) { return std::strerror(error); }

// An open descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int Get() const { return _fd; }
    void Reset(int fd) {
        Close();
        _fd = fd;
    }
    bool IsOpen() const { return _fd >= 0; }
    // The error of close(), or 0.
    int Close() {
        if (_fd < 0) return 0;
        const int result = ::close(_fd);
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

// SuffixDigits hex digits from the kernel's random source; empty when it fails.
std::string RandomSuffix() {
    std::array<unsigned char, SuffixDigits / 2> bytes{};
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {};
        }
        filled += static_cast<size_t>(n);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char b : bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

int WriteFully(int fd, std::span<const uint8_t> bytes) {
    size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + total, bytes.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        total += static_cast<size_t>(n);
    }
    return 0;
}

int Sync(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// A folder that refuses one write refuses the next ones the same way: each failure is said once.
void LogFailure(const fs::path& target, std::string_view what, int error, std::string* failure) {
    const std::string reason = fmt::format("Cannot write '{}': {}: {}", target.string(), what, Describe(error));
    if (failure) {
        *failure = reason;
        return;
    }
    const std::string message = "[SafeFileWriter]WriteAll- " + reason;
    Log::Once(LogLevel::Error, message, message);
}

} // namespace

bool SafeFileWriter::WriteAll(const fs::path& target, std::span<const uint8_t> bytes, const Prepare& prepare,
                              std::string* failure) {
    if (target.empty() || !target.has_filename() || target.filename() == "." || target.filename() == "..") {
        const std::string reason = fmt::format("Refused to write to '{}': not a file path", target.string());
        if (failure) *failure = reason;
        else Log::Error("[SafeFileWriter]WriteAll- " + reason);
        return false;
    }
    const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string targetName = target.filename().string();

    // Everything happens relative to this one folder, so the staged file and the target cannot
    // end up in different places even if the folder's path changes meanwhile.
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        LogFailure(target, "cannot open its folder", errno, failure);
        return false;
    }

    // O_EXCL and O_NOFOLLOW: a file or link planted under the name makes the create fail instead
    // of being written through.
    Descriptor staged;
    std::string stagedName;
    const std::string base = "." + targetName.substr(0, MaxStagedBaseLength) + ".";
    for (int attempt = 1; attempt <= UniqueNameAttempts && !staged.IsOpen(); ++attempt) {
        const std::string suffix = RandomSuffix();
        if (suffix.empty()) {
            LogFailure(target, "no random source for a temporary name", errno, failure);
            return false;
        }
        stagedName = base + suffix + std::string(StagedEnding);
        const int fd = ::openat(folder.Get(), stagedName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                0600);
        if (fd >= 0) {
            staged.Reset(fd);
        } else if (errno != EEXIST || attempt == UniqueNameAttempts) {
            LogFailure(target, "cannot create a temporary file beside it", errno, failure);
            return false;
        }
    }
    const fs::path stagedPath = folderPath / stagedName;
    const auto abandon = [&] {
        staged.Close();
        ::unlinkat(folder.Get(), stagedName.c_str(), 0);
        return false;
    };

    // The rename must not reach the disk before the bytes do.
    if (const int error = WriteFully(staged.Get(), bytes); error != 0) {
        LogFailure(target, fmt::format("cannot write {} bytes", bytes.size()), error, failure);
        return abandon();
    }
    if (const int error = Sync(staged.Get()); error != 0) {
        LogFailure(target, "cannot flush it to disk", error, failure);
        return abandon();
    }
    if (prepare) {
        if (!prepare(stagedPath)) return abandon();
        // Whatever the hook changed must be on disk before the rename too.
        if (const int error = Sync(staged.Get()); error != 0) {
            LogFailure(target, "cannot flush it to disk", error, failure);
            return abandon();
        }
    }
    if (const int error = staged.Close(); error != 0) {
        LogFailure(target, "cannot close the temporary file", error, failure);
        ::unlinkat(folder.Get(), stagedName.c_str(), 0);
        return false;
    }
    if (::renameat(folder.Get(), stagedName.c_str(), folder.Get(), targetName.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder.Get(), stagedName.c_str(), 0);
        LogFailure(target, fmt::format("cannot move '{}' over it", stagedPath.string()), error, failure);
        return false;
    }
    // A power loss now must not bring the old file back.
    if (const int error = Sync(folder.Get()); error != 0 && error != EINVAL && error != ENOTSUP) {
        LogFailure(target, "the new file is in place, but its folder cannot be flushed to disk", error, failure);
        return false;
    }
    return true;
}

bool SafeFileWriter::IsStagedName(std::string_view name) {
    // "." + at least one character + "." + the digits + ".tmp"
    if (name.size() < 2 + 1 + SuffixDigits + StagedEnding.size() || name.front() != '.' || !name.ends_with(StagedEnding))
        return false;
    const std::string_view digits = name.substr(name.size() - StagedEnding.size() - SuffixDigits, SuffixDigits);
    if (name[name.size() - StagedEnding.size() - SuffixDigits - 1] != '.') return false;
    return std::all_of(digits.begin(), digits.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

int SafeFileWriter::RemoveLeftovers(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    // Links are listed but never entered, so nothing outside the folder is looked at.
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && walk != end; walk.increment(ec)) {
        const fs::path& path = walk->path();
        if (!IsStagedName(path.filename().string())) continue;
        std::error_code kind;
        const fs::file_status status = fs::symlink_status(path, kind);
        if (kind || !(fs::is_regular_file(status) || fs::is_symlink(status))) continue;
        std::error_code gone;
        if (fs::remove(path, gone)) {
            ++removed;
        } else if (gone) {
            Log::Warning(fmt::format("[SafeFileWriter]RemoveLeftovers- Cannot remove '{}': {}", path.string(), gone.message()));
        }
    }
    if (ec) Log::Warning(fmt::format("[SafeFileWriter]RemoveLeftovers- Cannot look through '{}': {}", folder.string(), ec.message()));
    if (removed > 0)
        Log::Info(fmt::format("[SafeFileWriter]RemoveLeftovers- Removed {} temporary files an interrupted write left in '{}'",
                              removed, folder.string()));
    return removed;
}

} // namespace Engine
