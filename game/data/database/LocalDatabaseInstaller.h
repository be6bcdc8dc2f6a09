#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Engine {
class TextAsset;
}

namespace Zorvex::Project {

// Puts the packaged database in place as the local database file before it is opened. A file that
// cannot be read is never taken for a damaged one: only a file that opens and fails its checks is.
// - no file, or a database without any table: the packaged copy is written as it is (its own
//   version row is all it carries);
// - a good file whose AppVersion holds no row or a version of 51 or lower: an older release's
//   copy, replaced by the packaged one with exactly one version row, AppVersion::LatestVersion;
// - a good file of version 52 or higher: left alone;
// - damage (not a database, failing SQLite's quick check, no AppVersion table, a version that is
//   not a whole number within 32 bits): the file and its journal are moved aside to
//   "<file>.damaged-<n>" (never over an earlier one) and the packaged copy written as it is;
// - a file out of reach (locked by another connection, an I/O error, not a regular file), or a
//   damaged one that cannot be moved aside: left alone, journal included, and reported; the game
//   must not write to it.
// The file is opened read-write, so that SQLite rolls back a journal left by a crash rather than
// refusing to read. Every write lands in a temporary file beside the target that is then renamed
// over it, so a failed install leaves the previous file whole. Without a packaged database nothing
// changes.
class LocalDatabaseInstaller {
public:
    enum class Outcome { Kept, Copied, Replaced, SetAside, LeftAlone, Failed };
    // Gives the packaged database's bytes, or none; asked at most once per install.
    using PackageSource = std::function<std::shared_ptr<const Engine::TextAsset>()>;

    static constexpr int DEFAULT_BUSY_TIMEOUT_MS = 2000;

    struct Result {
        Outcome outcome = Outcome::Failed;
        // Where a damaged file was moved (SetAside).
        std::optional<std::filesystem::path> movedTo;
        // Why the file was renewed, set aside or left alone; empty when it was kept or missing.
        std::string reason;
    };

    // What a look at an existing file finds.
    struct Inspection {
        enum class State { Current, Old, Empty, Damaged, Unreachable } state = State::Unreachable;
        std::optional<int32_t> version;  // Current and Old; none for a table without rows
        std::string problem;             // Damaged and Unreachable
    };

    LocalDatabaseInstaller() = delete;

    static Result Install(const std::filesystem::path& target, const PackageSource& package,
                          int busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS);

    static Inspection Inspect(const std::filesystem::path& file, int busyTimeoutMs = DEFAULT_BUSY_TIMEOUT_MS);

    static const char* OutcomeName(Outcome outcome);

private:
    static Outcome CopyPackage(const std::filesystem::path& target, std::span<const uint8_t> bytes);
    static bool ReplaceWithStampedPackage(const std::filesystem::path& target, std::span<const uint8_t> bytes);
    static bool StampVersion(const std::filesystem::path& staged);
    // A journal left beside a file that is being replaced would be played back into the new one.
    static void RemoveJournals(const std::filesystem::path& target);
};

} // namespace Zorvex::Project
