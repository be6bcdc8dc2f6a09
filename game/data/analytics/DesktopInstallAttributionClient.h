#pragma once

#include "game/data/analytics/AnalyticsJsonLinesFile.h"
#include "game/data/analytics/IInstallAttributionClient.h"

#include <filesystem>

namespace Zorvex::Project {

// The install-attribution client on the desktop: every event becomes a line of the analytics file.
class DesktopInstallAttributionClient final : public IInstallAttributionClient {
public:
    explicit DesktopInstallAttributionClient(const std::filesystem::path& dataFolder);

    void TrackEvent(const std::string& name) override;

    const std::filesystem::path& FilePath() const { return _file.Path(); }

private:
    AnalyticsJsonLinesFile _file;
};

} // namespace Zorvex::Project
