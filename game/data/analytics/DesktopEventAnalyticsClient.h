#pragma once

#include "game/data/analytics/AnalyticsJsonLinesFile.h"
#include "game/data/analytics/IEventAnalyticsClient.h"

#include <filesystem>

namespace Zorvex::Project {

// The event-analytics client on the desktop: nothing leaves the machine; every call becomes a
// line of the analytics file in the app's data folder. The keys are checked, never kept.
class DesktopEventAnalyticsClient final : public IEventAnalyticsClient {
public:
    explicit DesktopEventAnalyticsClient(const std::filesystem::path& dataFolder);

    void Start(std::string_view iosApiKey, std::string_view androidApiKey, bool sendErrorReports) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void StartTimedEvent(const std::string& name) override;
    void EndTimedEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    bool IsStarted() const { return _started; }
    const std::filesystem::path& FilePath() const { return _file.Path(); }

private:
    void Write(const char* call, const std::string& name, const AnalyticsParameters* parameters) const;

    AnalyticsJsonLinesFile _file;
    bool _started = false;
};

} // namespace Zorvex::Project
