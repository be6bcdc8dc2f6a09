#pragma once

#include <cstdint>

namespace Zorvex::Project {

// The kind of play picked in the drive's play picker; also handed to the power game modes and the
// theme-skin step.
enum class PlayOptions : int32_t {
    NONE = 0,
    KICKING = 1,
    THROWING = 2,
    RUNNING = 3,
};

} // namespace Zorvex::Project
