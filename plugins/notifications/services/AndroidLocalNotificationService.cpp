/*
 * Turns the game's notification calls into platform requests and turns what the platform reports
 * back into LocalNotification objects. On the way out, two special keys leave the extra data to
 * become request fields, and the rest is packed as "key=value" entries in escaped JSON. On the way
 * back, the platform's event reaches OnPlatformReceived, which decodes that text and raises the
 * service's own event. The disposed flag guards the scheduling, checking and cancelling calls:
 * after Dispose they log an error and do nothing.
 */
#include "plugins/notifications/services/AndroidLocalNotificationService.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceLocalClock.h"
#include "plugins/notifications/LocalNotificationDataConstants.h"
#include "plugins/notifications/services/SerializedNotificationData.h"
#include "plugins/notifications/services/UriDataString.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

namespace Zorvex::Plugins::LocalNotifications::Services {

namespace {

constexpr std::string_view LogPrefix = "[AndroidLocalNotificationService] - ";

// Text of nothing but blanks gives an empty view. For " -3 " the first kept index is 1 and the
// last is 2, so two characters remain.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

AndroidLocalNotificationService::AndroidLocalNotificationService(std::unique_ptr<ILocalNotificationPlatform> platform,
                                                                 LocalClock clock)
    : _platform(std::move(platform)), _clock(clock ? std::move(clock) : LocalClock(&Engine::DeviceLocalClock::Now)) {
    if (!_platform) throw std::invalid_argument("platform");
    // The callback holds a pointer to this service, so it must be taken off the event before the
    // service goes; Dispose does so with a callback built from the same pair.
    _platform->Received() += ILocalNotificationPlatform::ReceivedEvent::Callback(
        this, &AndroidLocalNotificationService::OnPlatformReceived);
}

AndroidLocalNotificationService::~AndroidLocalNotificationService() { Dispose(); }

void AndroidLocalNotificationService::ScheduleNotification(int id, const std::string& title,
                                                           const std::string& message, LocalDateTime date,
                                                           const std::optional<NotificationData>& data) {
    if (RefuseWhenDisposed("ScheduleNotification")) return;

    NotificationRequest request;
    // Part seconds are cut toward zero, so 90.7 s becomes 90. A date in the past gives a negative
    // delay, which goes to the platform as it is.
    request.delaySeconds = std::chrono::duration_cast<std::chrono::seconds>(date - _clock()).count();
    request.title = title;
    request.text = message;
    request.smallIcon = SmallIcon;
    request.largeIcon = LargeIcon;
    request.requestCode = id;

    // Without data the ticker text, cancellation id and extra data all stay unset. An empty map is
    // different: the title becomes the ticker text, and JSON carrying just the id still travels.
    if (data) {
        // A copy: the special keys are taken out of what travels, not out of the caller's map.
        NotificationData extra = *data;
        request.tickerText = title;
        if (const auto ticker = extra.find(std::string(LocalNotificationDataConstants::TickerText));
            ticker != extra.end()) {
            request.tickerText = ticker->second;
            extra.erase(ticker);
        }
        if (const auto cancel = extra.find(std::string(LocalNotificationDataConstants::CancellationId));
            cancel != extra.end()) {
            // The key is taken out only when its value reads as an integer. Otherwise no
            // cancellation is set and the pair travels on with the ordinary data.
            if (const auto cancelId = ParseInteger(cancel->second)) {
                request.cancelId = *cancelId;
                extra.erase(cancel);
            }
        }
        SerializedNotificationData serialized;
        // The id travels inside the JSON too, because Decode takes it from there whenever the
        // extra data reads.
        serialized.id = id;
        for (const auto& [key, value] : extra) serialized.data.push_back(key + "=" + value);
        request.extraData = UriDataString::Escape(serialized.ToJson());
    }
    _platform->Schedule(request);
}

void AndroidLocalNotificationService::CheckForNotifications() {
    if (RefuseWhenDisposed("CheckForNotifications")) return;
    _platform->CheckForReceived();
}

void AndroidLocalNotificationService::CancelNotification(int id) {
    if (RefuseWhenDisposed("CancelNotification")) return;
    _platform->Cancel(id);
}

void AndroidLocalNotificationService::CancelAllNotifications() {
    if (RefuseWhenDisposed("CancelAllNotifications")) return;
    _platform->CancelAll();
}

// May be called repeatedly: the destructor calls it again after an explicit call, and the flag
// makes the second one do nothing. The platform object itself lives until the service is
// destroyed.
void AndroidLocalNotificationService::Dispose() {
    if (_disposed) return;
    _platform->Received() -=
        ILocalNotificationPlatform::ReceivedEvent::Callback(this, &AndroidLocalNotificationService::OnPlatformReceived);
    _disposed = true;
    _notificationReceived.Clear();
}

// Returns true when the caller must stop, after logging which operation was refused.
bool AndroidLocalNotificationService::RefuseWhenDisposed(std::string_view operation) const {
    if (!_disposed) return false;
    Engine::Log::Error(std::string(LogPrefix) + "Cannot call " + std::string(operation) +
                       " on a service that has already been disposed.");
    return true;
}

void AndroidLocalNotificationService::OnPlatformReceived(int requestCode, const std::string& extraData) {
    // With no subscriber the notification is dropped here undecoded, so handlers have to be
    // attached before CheckForNotifications is called.
    if (_notificationReceived.Empty()) return;
    const LocalNotification notification = Decode(requestCode, extraData);
    _notificationReceived.Raise(notification);
}

LocalNotification AndroidLocalNotificationService::Decode(int requestCode, std::string_view extraData) {
    if (extraData.empty()) return LocalNotification(requestCode, {});
    const auto json = UriDataString::Unescape(extraData);
    // Preset for the case where unescaping fails, since FromJson is then not called and cannot
    // supply a reason of its own.
    std::string error = "a broken percent escape";
    std::vector<std::string> unknownMembers;
    const auto serialized = json ? SerializedNotificationData::FromJson(*json, error, &unknownMembers) : std::nullopt;
    if (!serialized) {
        Engine::Log::Warning(std::string(LogPrefix) + "The extra data of notification " + std::to_string(requestCode) +
                             " does not read (" + error + "); it arrives without data.");
        return LocalNotification(requestCode, {});
    }
    // Unknown members are only reported; the entries that were read are still used.
    if (!unknownMembers.empty()) {
        std::string names;
        for (const std::string& member : unknownMembers) names += (names.empty() ? "'" : ", '") + member + "'";
        Engine::Log::Warning(std::string(LogPrefix) + "The extra data of notification " + std::to_string(requestCode) +
                             " has members this game does not know, ignored: " + names + ".");
    }
    NotificationData data;
    for (const std::string& entry : serialized->data) {
        // Only the first '=' separates, so a value may contain more of them: "a=1=2" gives key "a"
        // with value "1=2", and "a=" gives an empty value.
        const auto equals = entry.find('=');
        if (equals == std::string::npos) {
            Engine::Log::Warning(std::string(LogPrefix) + "An extra-data entry of notification " +
                                 std::to_string(serialized->id) + " has no '='; it is left out.");
            continue;
        }
        std::string key = entry.substr(0, equals);
        if (data.find(key) != data.end()) {
            Engine::Log::Warning(std::string(LogPrefix) + "The extra data of notification " +
                                 std::to_string(serialized->id) + " repeats the key '" + key +
                                 "'; the first value is kept.");
            continue;
        }
        data.emplace(std::move(key), entry.substr(equals + 1));
    }
    // The id comes from the JSON here, while the early returns above fall back on the platform's
    // request code.
    return LocalNotification(serialized->id, std::move(data));
}

std::optional<int> AndroidLocalNotificationService::ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so it is removed first. The check for a minus
    // behind it is needed because "+-3" would otherwise read as -3.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that does not fit, so the end position must
    // be checked too: "12a" yields 12 but stops before the "a" and is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace Zorvex::Plugins::LocalNotifications::Services
