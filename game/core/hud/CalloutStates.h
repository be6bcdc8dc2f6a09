#pragma once

namespace Zorvex::Project {

// The style of a play-result callout: purple for a great play, yellow for a good one, red for a miss.
enum class CalloutStates { Perfect = 0, Good = 1, Bad = 2 };

} // namespace Zorvex::Project
