#pragma once

#include "game/data/analytics/AnalyticsParameters.h"

#include <string>
#include <string_view>

namespace Zorvex::Project {

// The outside event-analytics service: named events with text parameters and timed events.
class IEventAnalyticsClient {
public:
    virtual ~IEventAnalyticsClient() = default;

    // Starts the session with the API keys of the two mobile builds. Keys are credentials: an
    // implementation never logs or stores them.
    virtual void Start(std::string_view iosApiKey, std::string_view androidApiKey, bool sendErrorReports) = 0;
    // An event without parameters.
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void StartTimedEvent(const std::string& name) = 0;
    virtual void EndTimedEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

protected:
    IEventAnalyticsClient() = default;
    IEventAnalyticsClient(const IEventAnalyticsClient&) = delete;
    IEventAnalyticsClient& operator=(const IEventAnalyticsClient&) = delete;
};

} // namespace Zorvex::Project
