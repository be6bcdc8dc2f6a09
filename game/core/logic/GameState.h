#pragma once

#include <cstdint>

namespace Zorvex::Project {

// The per-play state of a game's scene logic: only Ready and InProgress have per-frame work.
enum class GameState : int32_t {
    Intro = 0,
    Idle = 1,
    Ready = 2,
    InProgress = 3,
    Outro = 4,
};

} // namespace Zorvex::Project
