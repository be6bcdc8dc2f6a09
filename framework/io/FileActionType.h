/*
 * Names the operations a file action can stand for.
 */
#pragma once

namespace Zorvex::Tandrel::IO {

enum class FileActionType { Read = 0, Write = 1, Delete = 2 };

} // namespace Zorvex::Tandrel::IO
