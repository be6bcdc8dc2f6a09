#pragma once

namespace Zorvex::Tandrel {

// Levels of ZVLogger; the values index its tables.
enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

} // namespace Zorvex::Tandrel
