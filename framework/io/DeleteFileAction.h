#pragma once

#include "framework/io/FileAction.h"

#include <string>

namespace Zorvex::Tandrel::IO {

// Deletes the file at a full path (already checked by the file service).
class DeleteFileAction : public FileAction {
public:
    explicit DeleteFileAction(std::string fullPath);

    void Execute() override;

private:
    FileOperationResult Delete() const;
};

} // namespace Zorvex::Tandrel::IO
