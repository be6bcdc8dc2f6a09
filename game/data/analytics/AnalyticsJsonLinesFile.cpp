/*
 * Appends analytics calls to a local file, one JSON value per line. The constructor settles the
 * path; Append opens, checks, writes and closes the file on each call, so no descriptor lives on
 * in between. When the size passes the limit, Append calls DropOldestLines, which rewrites the
 * file through SafeFileWriter.
 */
#include "game/data/analytics/AnalyticsJsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFileWriter.h"
#include "framework/io/FileNameGuard.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zorvex::Project {

namespace {

// Closes the descriptor whichever way Append returns. It cannot be copied, as two copies would
// close the same number twice, and the -1 of a failed open is not closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

bool WriteFully(int fd, std::string_view text) {
    // `write` may take only part of the text, so the loop goes on with the rest. An interrupted
    // call is repeated, while a result of 0 counts as failure and keeps the loop from spinning.
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

AnalyticsJsonLinesFile::AnalyticsJsonLinesFile(const std::filesystem::path& dataFolder, std::string_view fileName,
                                               uintmax_t maxBytes)
    : _maxBytes(maxBytes) {
    // A refused name leaves _path empty. The object can still be used, but Append then returns
    // false without touching a file.
    if (auto joined = Tandrel::IO::FileNameGuard::Join(dataFolder, fileName)) _path = std::move(*joined);
}

bool AnalyticsJsonLinesFile::Append(const nlohmann::ordered_json& line) const {
    if (_path.empty()) {
        Engine::Log::Once(Engine::LogLevel::Error, "AnalyticsJsonLinesFile.NoPath",
                          "[AnalyticsJsonLinesFile]Append- No file to write analytics to; calls are dropped.");
        return false;
    }
    const auto fail = [&](const std::string& why) {
        // The key holds the path but not the reason, so a different failure on the same file is
        // not logged again.
        Engine::Log::Once(Engine::LogLevel::Error, "AnalyticsJsonLinesFile.Write." + _path.string(),
                          "[AnalyticsJsonLinesFile]Append- Cannot write " + _path.string() + ": " + why +
                              "; calls are dropped.");
        return false;
    };
    // Strings are escaped, so one call is one line whatever its texts hold.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    // Never through a link; a pipe without a reader is refused rather than waited on.
    const Descriptor file(::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (file.Get() < 0) return fail(std::strerror(errno));
    // fstat asks about the opened descriptor, so kind and mode are those of the file being
    // written, whatever the path names by then. The mode is narrowed by a mask: 0644 & 0700 gives
    // 0600.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail("it is not a regular file");
    // A file an earlier version left open to others becomes the player's alone.
    if ((info.st_mode & 077) != 0) ::fchmod(file.Get(), info.st_mode & 0700);
    if (!WriteFully(file.Get(), text)) return fail(std::strerror(errno));
    // The size before the write plus the text just added. The line has been written by now, so a
    // failed trim does not change the return value.
    const uintmax_t size = static_cast<uintmax_t>(info.st_size) + text.size();
    if (size > _maxBytes) DropOldestLines(file.Get(), size);
    return true;
}

void AnalyticsJsonLinesFile::DropOldestLines(int fd, uintmax_t size) const {
    // Read from one byte before the part kept, so a line that starts exactly there is kept whole.
    const uintmax_t keep = _maxBytes / 2;
    // With _maxBytes 1000 and size 1100, keep is 500 and from is 599. The comparison comes first
    // because the values are unsigned and the subtraction would wrap for a smaller size.
    const uintmax_t from = size > keep ? size - keep - 1 : 0;
    std::vector<char> tail(static_cast<size_t>(size - from));
    size_t got = 0;
    while (got < tail.size()) {
        const ssize_t n = ::pread(fd, tail.data() + got, tail.size() - got, static_cast<off_t>(from + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    tail.resize(got);
    size_t start = 0;
    if (from > 0) {
        const std::string_view read(tail.data(), tail.size());
        const size_t newline = read.find('\n');
        start = newline == std::string_view::npos ? tail.size() : newline + 1;
    }
    const std::span<const uint8_t> kept(reinterpret_cast<const uint8_t*>(tail.data()) + start, tail.size() - start);
    if (!Engine::SafeFileWriter::WriteAll(_path, kept))
        Engine::Log::Once(Engine::LogLevel::Warning, "AnalyticsJsonLinesFile.Trim." + _path.string(),
                          fmt::format("[AnalyticsJsonLinesFile]Append- {} is over {} bytes and its oldest lines could "
                                      "not be dropped",
                                      _path.string(), _maxBytes));
}

} // namespace Zorvex::Project
