/*
 * Takes and gives up the lock that marks a data folder as in use. Take opens the file, checks it
 * and tries the lock; the descriptor it keeps is the lock, so moves hand it over and Release
 * closes it. On each failure Release runs before the result is returned, so only a held lock keeps
 * a descriptor.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder) {
    DataFolderLock lock;
    const std::filesystem::path file = folder / FileName;
    // O_CLOEXEC: a program the game starts (a browser) must not inherit the lock and keep it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        lock._error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return lock;
    }
    // Stored at once, so the object owns the descriptor whichever way Take ends.
    lock._fd = fd;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        lock._error = file.string() + " is not a plain file";
        lock.Release();
        return lock;
    }
    int result = 0;
    // A signal may interrupt the call before it has decided anything, so it is tried again.
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) {
        lock._outcome = Outcome::Held;
        lock._error.clear();
        return lock;
    }
    if (errno == EWOULDBLOCK) {
        lock._outcome = Outcome::InUse;
        lock._error = file.string() + " is locked";
    } else {
        lock._error = "cannot lock " + file.string() + ": " + std::strerror(errno);
    }
    // Comes last because close may change errno, which the messages above need.
    lock.Release();
    return lock;
}

// The source is left with no descriptor and Failed, so its destructor cannot release the lock now
// held here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)),
      _outcome(std::exchange(other._outcome, Outcome::Failed)),
      _error(std::exchange(other._error, "moved away")) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The old descriptor must be closed before it is overwritten, or its lock would stay held.
        Release();
        _fd = std::exchange(other._fd, -1);
        _outcome = std::exchange(other._outcome, Outcome::Failed);
        _error = std::exchange(other._error, "moved away");
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    // Closing the only descriptor of the open file releases the lock.
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

} // namespace Engine
