/*
 * Carries the outcome of a read to subscribers: the base class takes the name, result and action
 * type, and this class adds the bytes, taken by value so that it owns them apart from the action.
 */
#pragma once

#include "framework/io/FileEventArgs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zorvex::Tandrel::IO {

class ReadFileEventArgs : public FileEventArgs {
public:
    ReadFileEventArgs(std::string fileName, FileOperationResult result, std::optional<std::vector<std::uint8_t>> contents)
        : FileEventArgs(std::move(fileName), result, FileActionType::Read), _contents(std::move(contents)) {}

    // None when the read failed.
    const std::optional<std::vector<std::uint8_t>>& Contents() const { return _contents; }

private:
    std::optional<std::vector<std::uint8_t>> _contents;
};

} // namespace Zorvex::Tandrel::IO
