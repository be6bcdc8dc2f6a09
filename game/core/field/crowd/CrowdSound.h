#pragma once

namespace Zorvex::Project {

// A crowd reaction played over the base loop; Idle plays nothing.
enum class CrowdSound { Idle = 0, Excited = 1, Fail = 2, Miss = 3, Success = 4, Score = 5 };

} // namespace Zorvex::Project
