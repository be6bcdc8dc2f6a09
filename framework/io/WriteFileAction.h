#pragma once

#include "framework/io/FileAction.h"
#include "framework/io/FileLocation.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Zorvex::Tandrel::IO {

// Writes a copy of the given bytes under the name in the temporary or the permanent folder.
// A temporary write creates a new file: an existing one of that name makes it fail. A permanent
// write replaces the file atomically: readers see the old contents or the new, never a part or
// nothing, and a failed write leaves the old file as it was.
class WriteFileAction : public FileAction {
public:
    WriteFileAction(std::string fileName, std::span<const std::uint8_t> bytes, FileLocation location);

    FileLocation Location() const { return _location; }
    const std::vector<std::uint8_t>& Contents() const { return _contents; }
    std::size_t ContentLength() const { return _contents.size(); }

    void Execute() override;

private:
    FileOperationResult Write();
    void WriteNewFile(const std::filesystem::path& target) const;
    void ReplaceFile(const std::filesystem::path& target) const;

    FileLocation _location;
    std::vector<std::uint8_t> _contents;
};

} // namespace Zorvex::Tandrel::IO
