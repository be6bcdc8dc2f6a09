#pragma once

#include "game/data/analytics/AnalyticsParameters.h"

#include <string>

namespace Zorvex::Project {

// The outside page-state analytics service: page states with context data and the app's
// lifecycle.
class IPageStateAnalyticsClient {
public:
    virtual ~IPageStateAnalyticsClient() = default;

    virtual void TrackState(const std::string& state, const AnalyticsParameters& contextData) = 0;
    virtual void CollectLifecycleData() = 0;
    virtual void PauseCollectingLifecycleData() = 0;
    // Hands over the application's context, which the service needs before it collects.
    virtual void SetApplicationContext() = 0;
    virtual void SetDebugLogging(bool enabled) = 0;

protected:
    IPageStateAnalyticsClient() = default;
    IPageStateAnalyticsClient(const IPageStateAnalyticsClient&) = delete;
    IPageStateAnalyticsClient& operator=(const IPageStateAnalyticsClient&) = delete;
};

} // namespace Zorvex::Project
