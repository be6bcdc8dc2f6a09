/*
 * Count scans the recorded list on each call, so after Clear it answers 0.
 */
#include "game/data/analytics/RecordingPageStateAnalyticsClient.h"

#include <algorithm>

namespace Zorvex::Project {

int RecordingPageStateAnalyticsClient::Count(Kind kind) const {
    return static_cast<int>(std::count_if(_calls.begin(), _calls.end(), [kind](const Call& c) { return c.kind == kind; }));
}

} // namespace Zorvex::Project
