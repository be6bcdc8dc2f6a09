#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace Engine {

// Whole-file writes that never leave a half-written target: the bytes go to a temporary file
// beside the target, which is flushed to disk and then renamed over it.
class SafeFileWriter {
public:
    // Given the written temporary file before it replaces the target; false abandons the write.
    using Prepare = std::function<bool(const std::filesystem::path& staged)>;

    SafeFileWriter() = delete;

    // False (logged) when any step fails; the target is then as it was and no temporary is left.
    static bool WriteAll(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                         const Prepare& prepare = {});
    // The temporary file's name: the target's with ".tmp" appended, in the same folder.
    static std::filesystem::path StagingPath(const std::filesystem::path& target);

private:
    static bool WriteAndSync(const std::filesystem::path& file, std::span<const uint8_t> bytes);
};

} // namespace Engine
