#pragma once

namespace Zorvex::Project {

// How the stands move: the bobbing amplitude and the base crowd loop's volume follow it.
enum class CrowdAnimation { Idle = 0, Anticipating = 1, Celebrate = 2 };

} // namespace Zorvex::Project
