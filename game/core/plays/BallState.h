#pragma once

#include <cstdint>

namespace Zorvex::Project {

// How a thrown ball ended in the interception game.
enum class BallState : int32_t {
    NoGood = 0,
    Swat = 1,
    Interception = 2,
    Default = 3,
};

} // namespace Zorvex::Project
