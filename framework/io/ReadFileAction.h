#pragma once

#include "framework/io/FileAction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zorvex::Tandrel::IO {

// Reads the whole file that FileService::GetFullPath finds for the name (the temporary folder
// before the permanent one).
class ReadFileAction : public FileAction {
public:
    explicit ReadFileAction(std::string fileName);

    // None until a read has succeeded.
    const std::optional<std::vector<std::uint8_t>>& Contents() const { return _contents; }

    void Execute() override;

private:
    FileOperationResult Read();

    std::optional<std::vector<std::uint8_t>> _contents;
};

} // namespace Zorvex::Tandrel::IO
