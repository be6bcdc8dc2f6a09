#pragma once

namespace Zorvex::Tandrel::IO {

// NoContent is part of the vocabulary; no action produces it.
enum class FileOperationResult { Success = 0, FileNotFound = 1, PermissionsDenied = 2, NoContent = 3 };

} // namespace Zorvex::Tandrel::IO
