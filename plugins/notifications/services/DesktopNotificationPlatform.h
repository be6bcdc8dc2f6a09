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
// while the game was closed) and forgets them.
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

    std::filesystem::path _file;
    mutable std::vector<Pending> _heldInMemory;  // only without a file
    LocalClock _clock;
    ReceivedEvent _received;
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
