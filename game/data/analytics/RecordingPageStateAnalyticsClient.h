/*
 * Keeps page-state calls in one list, each entry tagged with its kind, for tests to inspect
 * through Calls or tally with Count. Arguments a kind does not have are left empty.
 */
#pragma once

#include "game/data/analytics/IPageStateAnalyticsClient.h"

#include <string>
#include <vector>

namespace Zorvex::Project {

// For tests: remembers every call, in order, and sends nothing.
class RecordingPageStateAnalyticsClient final : public IPageStateAnalyticsClient {
public:
    enum class Kind { TrackState, CollectLifecycleData, PauseCollectingLifecycleData, SetApplicationContext, SetDebugLogging };
    struct Call {
        Kind kind;
        std::string state;
        AnalyticsParameters contextData;
        // Carries meaning only for SetDebugLogging; the other kinds leave it out of their
        // initializer and get false.
        bool enabled = false;
    };

    void TrackState(const std::string& state, const AnalyticsParameters& contextData) override {
        _calls.push_back({Kind::TrackState, state, contextData});
    }
    void CollectLifecycleData() override { _calls.push_back({Kind::CollectLifecycleData, {}, {}}); }
    void PauseCollectingLifecycleData() override { _calls.push_back({Kind::PauseCollectingLifecycleData, {}, {}}); }
    void SetApplicationContext() override { _calls.push_back({Kind::SetApplicationContext, {}, {}}); }
    void SetDebugLogging(bool enabled) override { _calls.push_back({Kind::SetDebugLogging, {}, {}, enabled}); }

    const std::vector<Call>& Calls() const { return _calls; }
    // Gives 0 when no call of that kind was recorded since the last Clear.
    int Count(Kind kind) const;
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

} // namespace Zorvex::Project
