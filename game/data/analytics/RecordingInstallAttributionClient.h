#pragma once

#include "game/data/analytics/IInstallAttributionClient.h"

#include <string>
#include <vector>

namespace Zorvex::Project {

// For tests: remembers every event name, in order, and sends nothing.
class RecordingInstallAttributionClient final : public IInstallAttributionClient {
public:
    void TrackEvent(const std::string& name) override { _events.push_back(name); }

    const std::vector<std::string>& Events() const { return _events; }

private:
    std::vector<std::string> _events;
};

} // namespace Zorvex::Project
