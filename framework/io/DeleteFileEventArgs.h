/*
 * Event data for a finished deletion: the general file event with its action type fixed to Delete.
 */
#pragma once

#include "framework/io/FileEventArgs.h"

#include <string>
#include <utility>

namespace Zorvex::Tandrel::IO {

class DeleteFileEventArgs : public FileEventArgs {
public:
    DeleteFileEventArgs(std::string fileName, FileOperationResult result)
        : FileEventArgs(std::move(fileName), result, FileActionType::Delete) {}
};

} // namespace Zorvex::Tandrel::IO
