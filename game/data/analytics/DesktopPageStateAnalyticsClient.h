#pragma once

#include "game/data/analytics/AnalyticsJsonLinesFile.h"
#include "game/data/analytics/IPageStateAnalyticsClient.h"

#include <filesystem>

namespace Zorvex::Project {

// The page-state client on the desktop: every call becomes a line of the analytics file.
class DesktopPageStateAnalyticsClient final : public IPageStateAnalyticsClient {
public:
    explicit DesktopPageStateAnalyticsClient(const std::filesystem::path& dataFolder);

    void TrackState(const std::string& state, const AnalyticsParameters& contextData) override;
    void CollectLifecycleData() override;
    void PauseCollectingLifecycleData() override;
    void SetApplicationContext() override;
    void SetDebugLogging(bool enabled) override;

    const std::filesystem::path& FilePath() const { return _file.Path(); }

private:
    void Write(nlohmann::ordered_json line) const;

    AnalyticsJsonLinesFile _file;
};

} // namespace Zorvex::Project
