#pragma once

#include "framework/io/FileEventArgs.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Zorvex::Tandrel::IO {

class WriteFileEventArgs : public FileEventArgs {
public:
    WriteFileEventArgs(std::string fileName, FileOperationResult result, std::uint64_t fileSize)
        : FileEventArgs(std::move(fileName), result, FileActionType::Write), _fileSize(fileSize) {}

    // The number of bytes written: 0 when the write failed.
    std::uint64_t FileSize() const { return _fileSize; }

private:
    std::uint64_t _fileSize;
};

} // namespace Zorvex::Tandrel::IO
