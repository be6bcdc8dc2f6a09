#pragma once

#include "engine/prefs/PrefsStore.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A PrefsStore kept in one SQLite file in the app's data folder.
//
// The file is read once, at construction; after that values live in memory and Save() writes the
// keys set or deleted since the file was read or last saved (upsert and delete by key, in one
// transaction), so the file always holds either the old or the new contents and keys another writer
// changed meanwhile are kept. DeleteAll() empties the file at the next save, other writers' keys
// included. The destructor does not save.
//
// Reading tells three kinds of trouble apart:
// - A single row that is not a value of ours: that key is dropped (logged by name), the rest kept,
//   a copy of the file as it was is kept as "<file>.damaged-<n>", and the next save deletes the row.
// - A file that is not a store we can keep (not a database, failed integrity check, other tables,
//   triggers or views, unknown version, marked read-only in its header): a copy is kept as
//   "<file>.damaged-<n>" beside it, never over an earlier copy, and a fresh file holding whatever
//   values still read replaces it at once (staged beside it, renamed over it), so a crash at any
//   moment leaves the damaged or the repaired file in place. When the fresh file cannot be written,
//   the next save tries again.
// - A file out of reach (a symbolic link, not a regular file, a link planted at its journal,
//   locked, unreadable) or a damaged one of which no copy can be kept: the store starts empty and
//   refuses to save over it.
//
// A new file is written whole the same way; every file the store makes is private to its owner
// (mode 0600), and an existing one open to others is made so when it is read.
class SqlitePrefsStore final : public PrefsStore {
public:
    static constexpr int SCHEMA_VERSION = 1;

    // The moments of a repair at which a crash must lose nothing, in order.
    enum class RepairStep {
        DamagedCopyKept,  // the copy is made; the damaged file is still in place
        RepairedStaged,   // the repaired store is written beside it, not yet renamed over it
        RepairedInPlace,  // the repaired store has replaced it
    };
    // Called after each step (tests stop the process there).
    using RepairStepHook = std::function<void(RepairStep)>;

    explicit SqlitePrefsStore(const std::filesystem::path& file, RepairStepHook afterRepairStep = {});

    bool Save() override;
    // True when the file could not be read and was left alone, or was damaged and not all of its
    // values could be read back.
    bool ReadFailed() const override { return _readFailed; }
    bool AnySaveFailed() const override { return _anySaveFailed; }

    const std::filesystem::path& Path() const { return _path; }
    // Where a copy of a damaged file found at construction was kept, if one was.
    const std::optional<std::filesystem::path>& MovedAsidePath() const { return _movedAside; }
    // Where a copy was kept of a file that stayed in place but lost single rows, if one was.
    const std::optional<std::filesystem::path>& DamagedCopyPath() const { return _damagedCopy; }
    // False when the file at Path() could not be read and is still there.
    bool CanSave() const { return _saveBlockedReason.empty(); }

private:
    void Load();
    void LeaveUnread(const std::string& problem);
    // Keeps a copy of the damaged file and puts a repaired store in its place; `carried` holds what
    // still read, `rowsRead` whether all of it did.
    void SetAsideDamaged(const std::string& damage, PrefsTable carried, bool rowsRead);
    void AfterRepairStep(RepairStep step) const;
    // Replaces the file with one holding every value; throws when it cannot.
    void WriteWhole();
    // Keeps a copy of the file as it is, then lets the next save delete the rows of `keys`.
    void DropRows(const std::vector<std::string>& keys);
    void WriteChanges();
    // An error the first time, an info line while the same failure repeats.
    void ReportSaveFailure(const std::string& message);

    std::filesystem::path _path;
    std::optional<std::filesystem::path> _movedAside;
    std::optional<std::filesystem::path> _damagedCopy;
    std::string _saveBlockedReason;
    // The last save's failure, so the same one again is not reported as a fresh error.
    std::string _lastSaveFailure;
    int _failuresInARow = 0;
    RepairStepHook _afterRepairStep;
    // The damaged file is still in place: the next save writes the repaired store over it.
    bool _repairPending = false;
    bool _readFailed = false;
    bool _anySaveFailed = false;
};

} // namespace Engine
