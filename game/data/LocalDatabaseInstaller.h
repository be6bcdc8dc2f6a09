#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace Engine {
class TextAsset;
}

namespace Zorvex::Project {

// Puts the packaged database in place as the local database file before it is opened:
// - no file: the packaged copy is written (its own version row is all it carries);
// - a file that cannot be read as a database with an AppVersion table: the same;
// - a file whose AppVersion holds no row or a version of 51 or lower: replaced by the packaged
//   copy with exactly one version row, AppVersion::LatestVersion;
// - a file of version 52 or higher: left alone.
// Every write lands in a temporary file beside the target that is then renamed over it, so a
// failed install leaves the previous file whole. Without a packaged database nothing changes.
class LocalDatabaseInstaller {
public:
    enum class Outcome { Kept, Copied, Replaced, Failed };
    // Gives the packaged database's bytes, or none; asked at most once per install.
    using PackageSource = std::function<std::shared_ptr<const Engine::TextAsset>()>;

    LocalDatabaseInstaller() = delete;

    static Outcome Install(const std::filesystem::path& target, const PackageSource& package);

    // The version of the first AppVersion row, none when the table has no row. Throws when the
    // file is not a database or has no AppVersion table.
    static std::optional<int32_t> ReadVersion(const std::filesystem::path& file);

    static const char* OutcomeName(Outcome outcome);

private:
    static Outcome CopyPackage(const std::filesystem::path& target, std::span<const uint8_t> bytes);
    static bool ReplaceWithStampedPackage(const std::filesystem::path& target, std::span<const uint8_t> bytes);
    static bool StampVersion(const std::filesystem::path& staged);
    // A journal left beside the old file would be played back into the new one.
    static void RemoveJournals(const std::filesystem::path& target);
};

} // namespace Zorvex::Project
