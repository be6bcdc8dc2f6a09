/*
 * Stores event calls in a list that a test reads back through Calls. Start is kept apart from that
 * list, as a count plus the arguments of the latest call.
 */
#pragma once

#include "game/data/analytics/IEventAnalyticsClient.h"

#include <string>
#include <vector>

namespace Zorvex::Project {

// For tests: remembers every call, in order, and sends nothing.
class RecordingEventAnalyticsClient final : public IEventAnalyticsClient {
public:
    // PlainEvent and Event tell the two LogEvent overloads apart, even when the second one gets
    // empty parameters.
    enum class Kind { PlainEvent, Event, StartTimedEvent, EndTimedEvent };
    struct Call {
        Kind kind;
        std::string name;
        AnalyticsParameters parameters;
    };

    void Start(std::string_view iosApiKey, std::string_view androidApiKey, bool sendErrorReports) override;
    void LogEvent(const std::string& name) override { _calls.push_back({Kind::PlainEvent, name, {}}); }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        _calls.push_back({Kind::Event, name, parameters});
    }
    void StartTimedEvent(const std::string& name) override { _calls.push_back({Kind::StartTimedEvent, name, {}}); }
    void EndTimedEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        _calls.push_back({Kind::EndTimedEvent, name, parameters});
    }

    // A reference to the live list: later calls and Clear change it, and may invalidate references
    // to its elements.
    const std::vector<Call>& Calls() const { return _calls; }
    // Empties the event list only; the start count, keys and error-report flag stay.
    void Clear() { _calls.clear(); }
    int StartCount() const { return _startCount; }
    const std::string& StartedIosKey() const { return _iosKey; }
    const std::string& StartedAndroidKey() const { return _androidKey; }
    bool SendsErrorReports() const { return _sendErrorReports; }

private:
    std::vector<Call> _calls;
    int _startCount = 0;
    std::string _iosKey;
    std::string _androidKey;
    bool _sendErrorReports = false;
};

} // namespace Zorvex::Project
