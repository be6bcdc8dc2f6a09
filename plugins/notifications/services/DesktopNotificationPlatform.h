#pragma once

#include "plugins/notifications/LocalDateTime.h"
#include "plugins/notifications/services/ILocalNotificationPlatform.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Plugins::LocalNotifications::Services {

// Notifications on the desktop: nothing pops up; scheduled requests are kept in a file in the
// app's data folder, and a check delivers those whose time has come (also those that came due
// while the game was closed) and forgets them. A file that is there but cannot be read (no
// permission, not a regular file, far too large) is reported and never written over: for the rest
// of the run the notifications are held in memory. One that reads but is not ours (not JSON, the
// wrong shape) counts as none and is replaced.
class DesktopNotificationPlatform final : public ILocalNotificationPlatform {
public:
    static constexpr std::string_view FileName = "LocalNotifications.json";
    // More pending notifications than this are refused; a bigger file is not read.
    static constexpr size_t MaxPending = 500;
    static constexpr uintmax_t MaxFileBytes = 1024 * 1024;

    DesktopNotificationPlatform(const std::filesystem::path& dataFolder, LocalClock clock);

    void Schedule(const NotificationRequest& request) override;
    void CheckForReceived() override;
    void Cancel(int requestCode) override;
    void CancelAll() override;
    ReceivedEvent& Received() override { return _received; }

    struct Pending {
        NotificationRequest request;
        // Local time, in seconds since the epoch of the local clock.
        int64_t due = 0;
    };
    // What the file holds now, in scheduling order.
    std::vector<Pending> PendingNotifications() const;
    // Empty when the data folder gave no place for the file: the notifications are then held in
    // memory only, and every save reports failure.
    const std::filesystem::path& FilePath() const { return _file; }

private:
    int64_t NowSeconds() const;
    std::vector<Pending> Load() const;
    bool Save(const std::vector<Pending>& pending) const;
    // The file's bytes into `read` (none when it is missing); else why it cannot be read.
    std::string ReadWhole(std::optional<std::string>& read) const;

    std::filesystem::path _file;
    // Once the file is found unreadable it is left alone for the rest of the run.
    mutable bool _fileUnreadable = false;
    mutable std::vector<Pending> _heldInMemory;  // only without a usable file
    LocalClock _clock;
    ReceivedEvent _received;
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
