#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Keeps a damaged SQLite file for whoever wants to look at it later: at the first free
// "<file>.damaged-<n>" beside it, never over an earlier copy nor through a link planted there.
class DamagedCopies {
public:
    static constexpr int MAX_COPIES = 1000;

    struct Result {
        std::optional<std::filesystem::path> target;  // where it went; none on failure
        std::string error;                            // why not
    };

    DamagedCopies() = delete;

    // Renames the file there, with the journal beside it (SQLite's "-journal" / "-wal" names), so a
    // later look sees the pair as it was.
    static Result MoveAside(const std::filesystem::path& file);
    // Copies the file there and leaves it in place.
    static Result CopyAside(const std::filesystem::path& file);
    // Moves the journal beside `file` (SQLite's "-journal" / "-wal" names) beside `target`.
    static void MoveCompanions(const std::filesystem::path& file, const std::filesystem::path& target);

    // `file` with `suffix` appended to its name.
    static std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix);
};

} // namespace Engine
