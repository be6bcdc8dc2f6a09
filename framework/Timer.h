#pragma once

namespace Zorvex::Tandrel {

// The kinds of timer AppController::CreateTimer makes.
enum class Timer : int { LapTimer = 0, CountdownTimer = 1 };

} // namespace Zorvex::Tandrel
