#pragma once

#include "engine/prefs/PrefsStore.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// A PrefsStore kept in one SQLite file in the app's data folder.
//
// The file is read once, at construction; after that values live in memory and Save() rewrites
// the whole table in one transaction, so the file always holds either the old or the new contents.
// The destructor does not save.
//
// A file that is not a store of ours (not a database, other tables, unknown version, rows that do
// not read back) is renamed to "<file>.damaged-<n>" beside it, never over an earlier one, and the
// store starts empty. When that rename fails, or the file exists but cannot be read at all (locked,
// I/O error), the store also starts empty but refuses to save over the file.
class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr int SCHEMA_VERSION = 1;

    explicit SqlitePrefsStore(const std::filesystem::path& file);

    bool Save() override;

    const std::filesystem::path& Path() const { return _path; }
    // Where a damaged file found at construction was moved to, if it was.
    const std::optional<std::filesystem::path>& MovedAsidePath() const { return _movedAside; }
    // False when the file at Path() could not be read and is still there.
    bool CanSave() const { return _saveBlockedReason.empty(); }

private:
    void Load();
    void SetAsideDamaged(const std::string& reason);
    void WriteAll() const;

    std::filesystem::path _path;
    std::optional<std::filesystem::path> _movedAside;
    std::string _saveBlockedReason;
};

} // namespace Engine
