#pragma once

namespace Zorvex::Project {

// The ball's trail colours; Burst and Default name no trail (the burst effect has its own call).
enum class TrailColor { Blue = 0, Gold = 1, Red = 2, Yellow = 3, Green = 4, Burst = 5, Default = 6 };

} // namespace Zorvex::Project
