#pragma once

#include "plugins/notifications/services/ILocalNotificationPlatform.h"

#include <string>
#include <vector>

namespace Zorvex::Plugins::LocalNotifications::Services {

// For tests: remembers every call and delivers what a test hands it at the next check.
class RecordingNotificationPlatform final : public ILocalNotificationPlatform {
public:
    struct Delivery {
        int requestCode;
        std::string extraData;
    };

    void Schedule(const NotificationRequest& request) override { _scheduled.push_back(request); }
    void CheckForReceived() override;
    void Cancel(int requestCode) override { _cancelled.push_back(requestCode); }
    void CancelAll() override { ++_cancelAllCount; }
    ReceivedEvent& Received() override { return _received; }

    // Raised at the next CheckForReceived, in the order given.
    void QueueDelivery(int requestCode, std::string extraData);
    // Raises Received at once, as a platform does for a notification tapped while the app runs.
    void Deliver(int requestCode, const std::string& extraData) { _received.Raise(requestCode, extraData); }

    const std::vector<NotificationRequest>& Scheduled() const { return _scheduled; }
    const std::vector<int>& Cancelled() const { return _cancelled; }
    int CancelAllCount() const { return _cancelAllCount; }
    int CheckCount() const { return _checkCount; }

private:
    std::vector<NotificationRequest> _scheduled;
    std::vector<int> _cancelled;
    std::vector<Delivery> _pending;
    int _cancelAllCount = 0;
    int _checkCount = 0;
    ReceivedEvent _received;
};

} // namespace Zorvex::Plugins::LocalNotifications::Services
