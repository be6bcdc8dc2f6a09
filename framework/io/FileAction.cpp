/*
 * Stores an action's kind and file name, and on disposal clears its subscribers before calling the
 * subclass hook.
 */
#include "framework/io/FileAction.h"

#include <utility>

namespace Zorvex::Tandrel::IO {

FileAction::FileAction(FileActionType type, std::string fileName) : _type(type), _fileName(std::move(fileName)) {}

void FileAction::Dispose() {
    if (_disposed) return;
    Completed.Clear();
    OnDispose();
    _disposed = true;
}

} // namespace Zorvex::Tandrel::IO
