/*
 * Sets a damaged file aside under a numbered name, by rename or by copy. MoveAside and CopyAside
 * each hand PutAside a step that tries one target. PutAside goes on to the next number only while
 * that step reports file_exists, so a step must give exactly that error for a taken name. Journals
 * follow a renamed file, while CopyAside leaves them where they are.
 */
#include "engine/prefs/DamagedCopies.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

// Appends to the name itself, where `/=` would add a path component: "prefs.db" with "-wal" gives
// "prefs.db-wal".
fs::path DamagedCopies::WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

namespace {

// Never replaces an existing `to`, so an earlier moved-aside copy survives.
bool RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& ec) {
    ec.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    const int error = errno;
    // A kernel or filesystem without the flag answers with one of these two; other errors, a taken
    // name included, go back to the caller.
    if (error != EINVAL && error != ENOSYS) {
        ec = std::error_code(error, std::generic_category());
        return false;
    }
    // This filesystem cannot refuse to replace; check first instead.
    if (fs::exists(fs::symlink_status(to, ec)) || ec) {
        if (!ec) ec = std::make_error_code(std::errc::file_exists);
        return false;
    }
    fs::rename(from, to, ec);
    return !ec;
}

// Owns one descriptor; copying is barred because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Closes now, to see the error a deferred write may report.
    bool Close() {
        // Given up before closing, so the destructor cannot close a number that may have been
        // reused since.
        const int fd = std::exchange(_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// On false, errno holds the cause and `to` may hold part of the data, which the caller must
// remove.
bool CopyAll(int from, int to) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        // A write may take less than asked: if 40000 of 65536 bytes go out, the next round writes
        // the other 25536.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) return false;
            done += put;
        }
    }
}

// Never replaces an existing `to` (nor follows a link there), so an earlier copy survives.
bool CopyNoReplace(const fs::path& from, const fs::path& to, std::error_code& ec) {
    ec.clear();
    FileDescriptor in(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (in.Get() < 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    // O_EXCL makes a taken name fail with EEXIST, which sends PutAside to the next number; 0600
    // keeps the copy to its owner.
    FileDescriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.Get() < 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    // The copy counts as kept only once synced and closed without error, since a caller may then
    // replace the original.
    if (CopyAll(in.Get(), out.Get()) && ::fsync(out.Get()) == 0 && out.Close()) return true;
    // Taken before the unlink, which may overwrite errno.
    ec = std::error_code(errno, std::generic_category());
    ::unlink(to.c_str());
    return false;
}

// Puts the file, or a copy, at the first free "<file>.damaged-<n>".
template <class Place>
DamagedCopies::Result PutAside(const fs::path& file, const char* doing, Place place) {
    // With ".damaged-1" and ".damaged-2" taken, two tries report file_exists and the third lands
    // on ".damaged-3".
    for (int n = 1; n <= DamagedCopies::MAX_COPIES; ++n) {
        const fs::path target = DamagedCopies::WithSuffix(file, ".damaged-" + std::to_string(n));
        std::error_code ec;
        if (place(target, ec)) return {target, {}};
        if (ec != std::errc::file_exists)
            return {std::nullopt, fmt::format("{} it to {} failed: {}", doing, target.string(), ec.message())};
    }
    return {std::nullopt, fmt::format("{} earlier damaged copies are already there", DamagedCopies::MAX_COPIES)};
}

} // namespace

DamagedCopies::Result DamagedCopies::MoveAside(const fs::path& file) {
    return PutAside(file, "renaming", [&](const fs::path& target, std::error_code& ec) {
        // The file goes first, since its rename settles which number the journals take. A journal
        // that cannot follow is logged and does not fail the move.
        if (!RenameNoReplace(file, target, ec)) return false;
        MoveCompanions(file, target);
        return true;
    });
}

void DamagedCopies::MoveCompanions(const fs::path& file, const fs::path& target) {
    // A journal left beside the file belongs to it: keep the pair together under SQLite's names.
    for (const char* companion : {"-journal", "-wal"}) {
        const fs::path from = WithSuffix(file, companion);
        std::error_code companionError;
        if (!fs::exists(fs::symlink_status(from, companionError))) continue;
        const fs::path to = WithSuffix(target, companion);
        if (!RenameNoReplace(from, to, companionError))
            Log::Warning(fmt::format("Could not move {} beside its damaged file, to {}: {}", from.string(), to.string(),
                                     companionError.message()));
    }
}

DamagedCopies::Result DamagedCopies::CopyAside(const fs::path& file) {
    return PutAside(file, "copying",
                    [&](const fs::path& target, std::error_code& ec) { return CopyNoReplace(file, target, ec); });
}

} // namespace Engine
