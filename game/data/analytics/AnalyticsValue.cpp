#include "game/data/analytics/AnalyticsValue.h"

#include <fmt/format.h>

namespace Zorvex::Project {

// The shortest text that reads back as the same number: 1.5 is "1.5", 2.0 is "2".
AnalyticsValue::AnalyticsValue(double value) : _text(fmt::format("{}", value)) {}

} // namespace Zorvex::Project
