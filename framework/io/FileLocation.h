#pragma once

namespace Zorvex::Tandrel::IO {

// Temporary is the app's cache folder, Permanent its persistent data folder.
enum class FileLocation { Temporary = 0, Permanent = 1 };

} // namespace Zorvex::Tandrel::IO
