#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file writes that never leave a half-written target and never write through a link: the
// bytes go to a fresh file of our own beside the target (created exclusively, never through a
// link, under a name no one can guess), which is synced, renamed over the target, and the folder
// synced so the rename survives a power loss. A link at the target is replaced, not followed.
class SafeFileWriter {
public:
    // Given the written temporary file before it replaces the target; false abandons the write.
    using Prepare = std::function<bool(const std::filesystem::path& staged)>;

    SafeFileWriter() = delete;

    // False (logged) when any step fails; the target is then as it was and no temporary is left.
    // Only when the folder cannot be synced after the rename is the new file in place while the
    // answer is false: it may not survive a power loss. With `failure`, a failure is told there
    // instead of logged, for a caller that reports it in its own words.
    static bool WriteAll(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                         const Prepare& prepare = {}, std::string* failure = nullptr);

    // Whether the name is one WriteAll gives its temporary files (".<name>.<12 hex digits>.tmp").
    static bool IsStagedName(std::string_view name);
    // Removes the temporary files a write cut short (by a kill or a power loss) left in the folder
    // and the folders below it (links are not followed); answers how many went. Only for a folder
    // no other process writes to meanwhile.
    static int RemoveLeftovers(const std::filesystem::path& folder);
};

} // namespace Engine
