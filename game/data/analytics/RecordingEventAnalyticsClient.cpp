/*
 * Start overwrites the keys and flag of an earlier Start and raises the count; it adds no entry to
 * Calls.
 */
#include "game/data/analytics/RecordingEventAnalyticsClient.h"

namespace Zorvex::Project {

void RecordingEventAnalyticsClient::Start(std::string_view iosApiKey, std::string_view androidApiKey,
                                          bool sendErrorReports) {
    ++_startCount;
    _iosKey = iosApiKey;
    _androidKey = androidApiKey;
    _sendErrorReports = sendErrorReports;
}

} // namespace Zorvex::Project
