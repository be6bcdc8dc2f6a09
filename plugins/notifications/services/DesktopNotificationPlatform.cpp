/*
 * Keeps scheduled notifications in a JSON file and raises the due ones when CheckForReceived is
 * called; no timer runs here. Each operation loads the whole list, works on that copy and saves it
 * back if it has to, so the file carries the state between calls and between runs. If there is no
 * usable path, or the file once fails to read, Load and Save switch to a list in memory for the
 * rest of the object's life. Request codes are unique within the list, which is what replacing and
 * cancelling rely on.
 */
#include "plugins/notifications/services/DesktopNotificationPlatform.h"


#include "engine/core/Log.h"
#include "engine/platform/DeviceLocalClock.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/resources/JsonText.h"
#include "framework/io/FileNameGuard.h"
#include "framework/utils/JsonExtensions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zorvex::Plugins::LocalNotifications::Services {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

constexpr std::string_view LogPrefix = "[DesktopNotificationPlatform] ";

// Optional fields are written only when set, and FromJson reads a missing member as unset, so the
// difference between unset and empty survives the file.
ordered_json ToJson(const DesktopNotificationPlatform::Pending& pending) {
    const NotificationRequest& r = pending.request;
    ordered_json entry;
    entry["requestCode"] = r.requestCode;
    entry["due"] = pending.due;
    entry["title"] = r.title;
    entry["text"] = r.text;
    if (r.tickerText) entry["tickerText"] = *r.tickerText;
    entry["smallIcon"] = r.smallIcon;
    entry["largeIcon"] = r.largeIcon;
    if (r.cancelId) entry["cancelId"] = *r.cancelId;
    if (r.extraData) entry["extraData"] = *r.extraData;
    return entry;
}

// Fails on a missing member, on a value that is no integer and on one outside low to high, bounds
// included; `out` changes only on success.
bool ReadInt(const ordered_json& entry, const char* member, int64_t low, int64_t high, int64_t& out) {
    const auto found = entry.find(member);
    if (found == entry.end()) return false;
    // Range-checked: a number past the signed 64-bit range is bad data, never a wrapped one.
    const std::optional<int64_t> value = Tandrel::JsonExtensions::ToInteger<int64_t>(*found);
    if (!value || *value < low || *value > high) return false;
    out = *value;
    return true;
}

bool ReadText(const ordered_json& entry, const char* member, std::string& out) {
    const auto found = entry.find(member);
    if (found == entry.end() || !found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

// Accepts an entry whole or not at all. An optional member may be missing, but one that is present
// with the wrong type or range makes the entire entry fail.
std::optional<DesktopNotificationPlatform::Pending> FromJson(const ordered_json& entry) {
    if (!entry.is_object()) return std::nullopt;
    constexpr int64_t intLow = std::numeric_limits<int>::min();
    constexpr int64_t intHigh = std::numeric_limits<int>::max();
    DesktopNotificationPlatform::Pending pending;
    NotificationRequest& r = pending.request;
    // Read at 64 bits and checked against the range of int first, so the narrowing cast below
    // cannot change the value.
    int64_t code = 0;
    if (!ReadInt(entry, "requestCode", intLow, intHigh, code)) return std::nullopt;
    r.requestCode = static_cast<int>(code);
    if (!ReadInt(entry, "due", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                 pending.due))
        return std::nullopt;
    if (!ReadText(entry, "title", r.title) || !ReadText(entry, "text", r.text) ||
        !ReadText(entry, "smallIcon", r.smallIcon) || !ReadText(entry, "largeIcon", r.largeIcon))
        return std::nullopt;
    if (entry.contains("tickerText")) {
        std::string ticker;
        if (!ReadText(entry, "tickerText", ticker)) return std::nullopt;
        r.tickerText = std::move(ticker);
    }
    if (entry.contains("cancelId")) {
        int64_t cancel = 0;
        if (!ReadInt(entry, "cancelId", intLow, intHigh, cancel)) return std::nullopt;
        r.cancelId = static_cast<int>(cancel);
    }
    if (entry.contains("extraData")) {
        std::string extra;
        if (!ReadText(entry, "extraData", extra)) return std::nullopt;
        r.extraData = std::move(extra);
    }
    return pending;
}

void ForgetCode(std::vector<DesktopNotificationPlatform::Pending>& pending, int requestCode) {
    std::erase_if(pending, [requestCode](const auto& p) { return p.request.requestCode == requestCode; });
}

} // namespace

DesktopNotificationPlatform::DesktopNotificationPlatform(const fs::path& dataFolder, LocalClock clock)
    : _clock(clock ? std::move(clock) : LocalClock(&Engine::DeviceLocalClock::Now)) {
    // The name is ours and fixed, so this only fails for a broken data folder (the guard says how).
    // Never fall back to an unguarded path: without a file, the notifications live in memory.
    if (auto file = Tandrel::IO::FileNameGuard::Join(dataFolder, FileName)) {
        _file = std::move(*file);
    } else {
        Engine::Log::Error(std::string(LogPrefix) + "No file for the notifications in " + dataFolder.string() +
                           "; they are kept in memory only and are lost when the game closes.");
    }
}

// Whole seconds on the local clock's own scale, rounded down; stored due times use the same scale
// and compare directly with this.
int64_t DesktopNotificationPlatform::NowSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(_clock()).time_since_epoch().count();
}

void DesktopNotificationPlatform::Schedule(const NotificationRequest& request) {
    std::vector<Pending> pending = Load();
    // Removing the old entry before the limit is checked lets a notification be replaced even when
    // the list is full. Only a new request code can be turned away.
    ForgetCode(pending, request.requestCode);
    if (pending.size() >= MaxPending) {
        Engine::Log::Error(std::string(LogPrefix) + "Notification " + std::to_string(request.requestCode) +
                           " not scheduled: " + std::to_string(MaxPending) + " are pending already.");
        return;
    }
    // A delay already past makes the notification due at the next check.
    const int64_t delay = std::max<int64_t>(request.delaySeconds, 0);
    // With the clock at 1000, a delay of 30 is stored as due at 1030, and a delay of -5 counts as
    // 0 and is due at 1000.
    pending.push_back({request, NowSeconds() + delay});
    // Save returns false in memory-only mode as well, so the notification is then kept without
    // this log line.
    if (Save(pending))
        Engine::Log::Info(std::string(LogPrefix) + "Notification " + std::to_string(request.requestCode) + " due in " +
                          std::to_string(delay) + " s: " + request.title);
}

void DesktopNotificationPlatform::CheckForReceived() {
    std::vector<Pending> pending = Load();
    const int64_t now = NowSeconds();
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    // Due is inclusive: an entry due at 1000 fires in a check made at 1000.
    for (Pending& p : pending) (p.due <= now ? due : waiting).push_back(std::move(p));
    if (due.empty()) return;
    // Cancelling depends on firing order, so the earliest goes first; entries due in the same
    // second keep their order in the list.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });

    std::vector<Pending> fired;
    std::vector<int> cancelled;
    for (Pending& p : due) {
        // Cancelled by one that fired before it.
        if (std::find(cancelled.begin(), cancelled.end(), p.request.requestCode) != cancelled.end()) continue;
        // A cancellation reaches both waiting entries and due ones that come later in the order.
        // If one due at 10 cancels code 2, then code 2 due at 12 is skipped, but code 2 due at 8
        // has already been taken as fired. A skipped entry does not carry out its own
        // cancellation.
        if (p.request.cancelId) {
            cancelled.push_back(*p.request.cancelId);
            ForgetCode(waiting, *p.request.cancelId);
        }
        fired.push_back(std::move(p));
    }
    // Saved before any handler runs, so a handler that schedules or cancels works on the updated
    // list and its change is not overwritten afterwards.
    Save(waiting);
    // Missing extra data is raised as an empty string, which the service decodes as a notification
    // without data.
    for (const Pending& p : fired) _received.Raise(p.request.requestCode, p.request.extraData.value_or(std::string()));
}

void DesktopNotificationPlatform::Cancel(int requestCode) {
    std::vector<Pending> pending = Load();
    const size_t before = pending.size();
    ForgetCode(pending, requestCode);
    // An unknown code leaves the list as it was, so the file is not rewritten for nothing.
    if (pending.size() != before) Save(pending);
}

void DesktopNotificationPlatform::CancelAll() {
    if (!Load().empty()) Save({});
}

std::vector<DesktopNotificationPlatform::Pending> DesktopNotificationPlatform::PendingNotifications() const {
    return Load();
}

std::vector<DesktopNotificationPlatform::Pending> DesktopNotificationPlatform::Load() const {
    // Once the unreadable flag is set, the file is not tried again by this object, and Save keeps
    // away from it too.
    if (_file.empty() || _fileUnreadable) return _heldInMemory;
    std::optional<std::string> read;
    if (const std::string problem = ReadWhole(read); !problem.empty()) {
        // What cannot be read may still be the player's: it is never replaced.
        _fileUnreadable = true;
        _heldInMemory.clear();
        Engine::Log::Error(std::string(LogPrefix) + "Cannot read " + _file.string() + " (" + problem +
                           "); it is left as it is, and notifications are kept in memory only until the game closes.");
        return _heldInMemory;
    }
    // No problem and no text means that the file does not exist yet, so nothing is pending.
    if (!read) return {};
    Engine::JsonText::Failure failure;
    const std::optional<ordered_json> document = Engine::JsonText::TryParse(*read, failure);
    if (!document) {
        Engine::Log::Warning(std::string(LogPrefix) + "Ignoring " + _file.string() + ": it is not JSON (" +
                             failure.Describe() + ").");
        return {};
    }
    const ordered_json& parsed = *document;
    // Anything but an object gets the end iterator, so the one test below covers both a wrong
    // top-level type and a missing member.
    const auto list = parsed.is_object() ? parsed.find("pending") : parsed.end();
    if (list == parsed.end() || !list->is_array()) {
        Engine::Log::Warning(std::string(LogPrefix) + "Ignoring " + _file.string() +
                             ": it is not a JSON object with a \"pending\" array.");
        return {};
    }
    std::vector<Pending> pending;
    int skipped = 0;
    for (const auto& entry : *list) {
        auto read = FromJson(entry);
        // When a request code repeats, the later entry replaces the earlier one and moves to the
        // end. Once MaxPending entries are held, the remaining ones are counted as skipped,
        // whatever they contain.
        if (read && pending.size() < MaxPending) {
            ForgetCode(pending, read->request.requestCode);
            pending.push_back(std::move(*read));
        } else {
            ++skipped;
        }
    }
    if (skipped > 0)
        Engine::Log::Warning(std::string(LogPrefix) + std::to_string(skipped) + " malformed entries of " +
                             _file.string() + " ignored.");
    return pending;
}

// Returns the problem as text, empty when there is none. A missing file is no problem and leaves
// `read` unset. After a failure partway `read` may hold a partly filled buffer, so callers must
// look at the returned text first.
std::string DesktopNotificationPlatform::ReadWhole(std::optional<std::string>& read) const {
    // Not through a link, and a pipe with no writer is refused rather than waited on.
    const int fd = ::open(_file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? std::string() : std::string(std::strerror(errno));
    // Closes the descriptor on each of the returns below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<uintmax_t>(info.st_size) > MaxFileBytes) return "it is larger than 1 MiB, far more than the game writes";
    std::string& text = read.emplace(static_cast<size_t>(info.st_size), '\0');
    size_t got = 0;
    // A single read may deliver fewer bytes than asked for, so reading goes on from `got`, and a
    // call interrupted by a signal is repeated. If the file ends early, the loop stops and the
    // text is cut to what arrived.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    return {};
}

// Replaces the whole stored list, and returns true only when the file was written.
bool DesktopNotificationPlatform::Save(const std::vector<Pending>& pending) const {
    if (_file.empty() || _fileUnreadable) {
        _heldInMemory = pending;
        return false;  // nothing was saved
    }
    ordered_json document;
    // Set explicitly so that an empty list is still written as an array, which Load requires.
    document["pending"] = ordered_json::array();
    for (const Pending& p : pending) document["pending"].push_back(ToJson(p));
    // By default dump throws on text that is not valid UTF-8; this handler puts replacement
    // characters there, so one odd title cannot stop the whole list from being saved.
    const std::string text = document.dump(2, ' ', false, ordered_json::error_handler_t::replace);

    // Written beside and renamed over, so a crash never leaves half a file.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (Engine::SafeFileWriter::WriteAll(_file, std::span<const uint8_t>(bytes, text.size()))) return true;
    Engine::Log::Once(Engine::LogLevel::Error, "DesktopNotificationPlatform.Save." + _file.string(),
                      std::string(LogPrefix) + "Cannot save " + _file.string() + ".");
    return false;
}

} // namespace Zorvex::Plugins::LocalNotifications::Services
