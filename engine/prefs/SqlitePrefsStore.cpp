#include "engine/prefs/SqlitePrefsStore.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/prefs/DamagedCopies.h"
#include "engine/prefs/SqliteHardening.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Must match SqlitePrefsStore::SCHEMA_VERSION; pragmas take no bound parameters.
constexpr const char* SET_SCHEMA_VERSION = "PRAGMA user_version = 1";
static_assert(SqlitePrefsStore::SCHEMA_VERSION == 1);

// Also the text SQLite keeps in sqlite_master, which a file of ours must match exactly.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)";
constexpr const char* KEY_INDEX = "sqlite_autoindex_prefs_1";

constexpr const char* UPSERT = "INSERT INTO prefs (key, type, value) VALUES (?, ?, ?) "
                               "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// How a value is tagged in the type column.
constexpr int64_t TYPE_INT = 1;
constexpr int64_t TYPE_FLOAT = 2;
constexpr int64_t TYPE_STRING = 3;

// The file as a whole is damaged and nothing in it can be read.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};


// Null, with `problem` set, when the row does not hold a value of ours.
std::optional<PrefsTable::Value> ReadValue(const SQLite::Column& type, const SQLite::Column& value,
                                           std::string& problem) {
    if (!type.isInteger()) {
        problem = "a type that is not an integer";
        return std::nullopt;
    }
    switch (type.getInt64()) {
    case TYPE_INT: {
        if (!value.isInteger()) {
            problem = "an int whose value is not an integer";
            return std::nullopt;
        }
        const int64_t v = value.getInt64();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            problem = "an int out of 32-bit range";
            return std::nullopt;
        }
        return static_cast<int32_t>(v);
    }
    case TYPE_FLOAT: {
        // SQLite stores NaN as NULL.
        if (value.isNull()) return std::numeric_limits<float>::quiet_NaN();
        if (!value.isFloat() && !value.isInteger()) {
            problem = "a float whose value is not a number";
            return std::nullopt;
        }
        const double v = value.getDouble();
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
            problem = "a float out of 32-bit range";
            return std::nullopt;
        }
        return static_cast<float>(v);
    }
    case TYPE_STRING:
        if (!value.isText()) {
            problem = "a string whose value is not text";
            return std::nullopt;
        }
        return value.getString();
    default:
        problem = fmt::format("unknown type {}", type.getInt64());
        return std::nullopt;
    }
}

// Bytes 18 and 19 of the header are the versions needed to write and to read the file. SQLite
// opens a file it may not write read-only without a word, and every save would then fail.
std::string HeaderProblem(const fs::path& file) {
    std::array<char, 20> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(header.data(), header.size())) return {};  // too short to be marked
    if (std::string_view(header.data(), 16) != std::string_view("SQLite format 3\0", 16)) return {};
    const auto writeVersion = static_cast<unsigned char>(header[18]);
    const auto readVersion = static_cast<unsigned char>(header[19]);
    if (readVersion > 2)
        throw DamagedStore(fmt::format("its header marks it unreadable (read version {})", readVersion));
    if (writeVersion > 2) return fmt::format("its header marks it read-only (write version {})", writeVersion);
    return {};
}

std::string IntegrityProblem(SQLite::Database& db) {
    // Reading the table alone would miss a broken key index, which would only show at the next save.
    // The full check (index against table) is cheap at the size of a prefs file.
    SQLite::Statement check(db, "PRAGMA integrity_check");
    if (!check.executeStep()) return "integrity check returned nothing";
    const std::string verdict = check.getColumn(0).getString();
    return verdict == "ok" ? std::string() : "integrity check: " + verdict;
}

struct SchemaCheck {
    bool empty = false;
    bool hasPrefsTable = false;
    // The objects that are not exactly our table and its key index, by type and name.
    std::vector<std::string> foreign;
};

SchemaCheck CheckSchema(SQLite::Database& db) {
    SchemaCheck result;
    result.empty = true;
    SQLite::Statement objects(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    while (objects.executeStep()) {
        result.empty = false;
        const std::string type = objects.getColumn(0).getString();
        const std::string name = objects.getColumn(1).getString();
        const std::string table = objects.getColumn(2).getString();
        const SQLite::Column sql = objects.getColumn(3);
        if (type == "table" && name == "prefs") result.hasPrefsTable = true;
        const bool ourTable = type == "table" && name == "prefs" && table == "prefs" && sql.isText() &&
                              sql.getString() == CREATE_TABLE;
        const bool ourIndex = type == "index" && name == KEY_INDEX && table == "prefs" && sql.isNull();
        if (!ourTable && !ourIndex) result.foreign.push_back(type + " " + name);
    }
    return result;
}

// What a store file that exists held.
struct StoreFile {
    // Every value that read back, each marked changed, ready to be carried into a fresh file.
    PrefsTable table;
    // Rows with a text key whose value is not one of ours, with what is wrong with each.
    std::vector<std::pair<std::string, std::string>> dropped;
    // Set when the file as a whole is not a store we can keep.
    std::string damage;
    // Whether every row could be read, so `table` is all the file held (else what read before the error).
    bool rowsRead = false;

    void AddDamage(const std::string& problem) {
        if (!damage.empty()) damage += "; ";
        damage += problem;
    }
};

void ReadRows(SQLite::Database& db, StoreFile& read) {
    SQLite::Statement rows(db, "SELECT key, type, value FROM prefs");
    while (rows.executeStep()) {
        const SQLite::Column key = rows.getColumn(0);
        // Such a row could be neither named nor deleted by key: the file needs rewriting.
        if (!key.isText()) {
            read.AddDamage("a row whose key is not text");
            continue;
        }
        std::string name = key.getString();
        if (read.table.Contains(name)) {
            read.AddDamage(fmt::format("the key \"{}\" stored twice", name));
            continue;
        }
        std::string problem;
        if (auto value = ReadValue(rows.getColumn(1), rows.getColumn(2), problem))
            read.table.Set(name, std::move(*value));
        else
            read.dropped.emplace_back(std::move(name), std::move(problem));
    }
    read.rowsRead = true;
}

// Reads what it can of a store file that exists. Throws DamagedStore when nothing in it reads,
// SQLite::Exception when the file cannot be read at all (IsContentDamage tells which of the two).
StoreFile ReadStoreFile(const fs::path& file) {
    StoreFile read;
    read.damage = HeaderProblem(file);
    // Read-write so a journal left by an interrupted save is rolled back rather than refused.
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    HardenConnection(db);
    try {
        const std::string integrity = IntegrityProblem(db);
        if (!integrity.empty()) read.AddDamage(integrity);
        const int version = db.execAndGet("PRAGMA user_version").getInt();
        const SchemaCheck schema = CheckSchema(db);
        // An empty database (say, a first save cut short) holds nothing to lose.
        if (schema.empty && version == 0) return read;
        if (!schema.hasPrefsTable) {
            read.AddDamage("no prefs table");
            return read;
        }
        // Another version's rows may mean something else: nothing is carried over from it.
        if (version != SqlitePrefsStore::SCHEMA_VERSION) {
            read.AddDamage(fmt::format("schema version {}, expected {}", version, SqlitePrefsStore::SCHEMA_VERSION));
            return read;
        }
        if (!schema.foreign.empty()) read.AddDamage(fmt::format("not our schema: {}", fmt::join(schema.foreign, ", ")));
        ReadRows(db, read);
    } catch (const SQLite::Exception& e) {
        // Past known damage, keep what was read so far; otherwise let the caller judge the error.
        if (read.damage.empty() || !IsContentDamage(e.getErrorCode())) throw;
        read.AddDamage(e.what());
    }
    return read;
}

void BindValue(SQLite::Statement& upsert, const PrefsTable::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        upsert.bind(2, TYPE_INT);
        upsert.bind(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        upsert.bind(2, TYPE_FLOAT);
        // Every float is exactly a double, so REAL gives it back bit for bit; NaN reads back from NULL.
        if (std::isnan(*f)) upsert.bind(3);
        else upsert.bind(3, static_cast<double>(*f));
    } else {
        upsert.bind(2, TYPE_STRING);
        upsert.bind(3, std::get<std::string>(value));
    }
}

// A journal beside the file is SQLite's to open, and it follows links: one planted there is
// refused by name rather than left to fail as "unable to open database file".
std::string JournalLinkProblem(const fs::path& file) {
    const fs::path journal = DamagedCopies::WithSuffix(file, "-journal");
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(journal, ec))) return {};
    return fmt::format("its journal {} is a symbolic link, which the store never follows", journal.string());
}

// SQLite opens no file whose journal's path is longer than it allows; such a file must not be made.
bool TooLongForSqlite(const fs::path& file) {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const size_t limit = vfs ? static_cast<size_t>(vfs->mxPathname) : 512;
    return DamagedCopies::WithSuffix(file, "-journal").string().size() > limit;
}

// The whole store as the bytes of a database file, built in memory.
std::vector<uint8_t> StoreImage(const PrefsTable& table) {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(CREATE_TABLE);
    SQLite::Statement upsert(db, UPSERT);
    for (const auto& [key, value] : table.All()) {
        upsert.bind(1, key);
        BindValue(upsert, value);
        upsert.exec();
        upsert.reset();
    }
    db.exec(SET_SCHEMA_VERSION);
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db.getHandle(), "main", &size, 0);
    if (!bytes) throw std::runtime_error("the store could not be put together in memory");
    std::vector<uint8_t> image(bytes, bytes + size);
    sqlite3_free(bytes);
    return image;
}

// Files the game made are the player's alone; one an earlier version left open to others is closed.
void MakePrivate(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0 &&
        ::fchmod(fd, info.st_mode & 0700) != 0)
        Log::Warning(fmt::format("Prefs: could not make {} private to its owner: {}", file.string(), std::strerror(errno)));
    ::close(fd);
}

} // namespace

SqlitePrefsStore::SqlitePrefsStore(const fs::path& file, RepairStepHook afterRepairStep)
    : _afterRepairStep(std::move(afterRepairStep)) {
    // Absolute, so SQLite never reads the name as ":memory:" or a URI.
    std::error_code ec;
    if (!file.empty()) _path = fs::absolute(file, ec);
    if (file.empty() || ec) {
        _saveBlockedReason = "no usable file path";
        Log::Error(fmt::format("Prefs: no usable store path \"{}\"; starting empty, saves will fail", file.string()));
        return;
    }
    Load();
}

void SqlitePrefsStore::Load() {
    std::error_code ec;
    // Not followed: SQLite would read a link's target and, creating the file, make a dangling one's.
    const fs::file_status status = fs::symlink_status(_path, ec);
    if (status.type() == fs::file_type::not_found) return;  // first run: start empty
    if (ec) return LeaveUnread(ec.message());
    if (fs::is_symlink(status)) return LeaveUnread("it is a symbolic link, which the store never follows");
    if (!fs::is_regular_file(status)) return LeaveUnread("not a regular file");
    if (const std::string journal = JournalLinkProblem(_path); !journal.empty()) return LeaveUnread(journal);
    MakePrivate(_path);

    StoreFile read;
    try {
        read = ReadStoreFile(_path);
    } catch (const DamagedStore& e) {
        return SetAsideDamaged(e.what(), {}, false);
    } catch (const SQLite::Exception& e) {
        if (IsContentDamage(e.getErrorCode())) return SetAsideDamaged(e.what(), {}, false);
        return LeaveUnread(e.what());
    } catch (const std::exception& e) {
        return LeaveUnread(e.what());
    }

    for (const auto& [key, problem] : read.dropped)
        Log::Warning(fmt::format("Prefs: dropped the key \"{}\" from {}: {}", key, _path.string(), problem));
    if (!read.damage.empty()) return SetAsideDamaged(read.damage, std::move(read.table), read.rowsRead);

    Table() = std::move(read.table);
    Table().ForgetChanges();
    if (read.dropped.empty()) return;
    std::vector<std::string> keys;
    keys.reserve(read.dropped.size());
    for (auto& [key, problem] : read.dropped) keys.push_back(std::move(key));
    DropRows(keys);
}

void SqlitePrefsStore::LeaveUnread(const std::string& problem) {
    // Out of reach is not damaged: leave it alone rather than lose what may be fine contents.
    Table() = {};
    _readFailed = true;
    _saveBlockedReason = "the file there could not be read (" + problem + ")";
    Log::Error(fmt::format("Prefs: could not read {} ({}); starting empty and leaving the file as it is",
                           _path.string(), problem));
}

void SqlitePrefsStore::SetAsideDamaged(const std::string& damage, PrefsTable carried, bool rowsRead) {
    Table() = {};
    // The damaged file stays where it is until the repaired one replaces it in one rename, so a
    // crash at any moment leaves either of them there, never neither.
    const DamagedCopies::Result kept = DamagedCopies::CopyAside(_path);
    if (!kept.target) {
        _readFailed = true;
        _saveBlockedReason = "the damaged file could not be copied aside";
        Log::Error(fmt::format("Prefs: {} is damaged ({}) and no copy of it could be kept: {}; starting empty and "
                               "leaving the file as it is",
                               _path.string(), damage, kept.error));
        return;
    }
    AfterRepairStep(RepairStep::DamagedCopyKept);
    // A journal left beside the damaged file would be rolled back into the repaired one.
    DamagedCopies::MoveCompanions(_path, *kept.target);
    _movedAside = kept.target;
    // Every carried value is marked changed, so a repair that cannot be written now is retried by the next save.
    Table() = std::move(carried);
    _readFailed = !rowsRead;
    _repairPending = true;
    const size_t values = Table().All().size();
    std::string unwritten;
    try {
        WriteWhole();
        _repairPending = false;
        Table().ForgetChanges();
    } catch (const std::exception& e) {
        unwritten = fmt::format("; writing it failed ({}), the next save tries again", e.what());
    }
    if (values > 0 || rowsRead)
        Log::Warning(fmt::format("Prefs: {} was damaged ({}); kept a copy at {} and repaired the store in its place "
                                 "with the {} values that still read{}",
                                 _path.string(), damage, kept.target->string(), values, unwritten));
    else
        Log::Warning(fmt::format("Prefs: {} is damaged ({}); kept a copy at {} and put an empty store in its place{}",
                                 _path.string(), damage, kept.target->string(), unwritten));
}

void SqlitePrefsStore::AfterRepairStep(RepairStep step) const {
    if (_afterRepairStep) _afterRepairStep(step);
}

void SqlitePrefsStore::WriteWhole() {
    const std::vector<uint8_t> image = StoreImage(Table());
    std::string failure;
    const bool written = SafeFileWriter::WriteAll(
        _path, image,
        [this](const fs::path&) {
            if (_repairPending) AfterRepairStep(RepairStep::RepairedStaged);
            return true;
        },
        &failure);
    if (!written) throw std::runtime_error(failure);
    if (_repairPending) AfterRepairStep(RepairStep::RepairedInPlace);
}

void SqlitePrefsStore::DropRows(const std::vector<std::string>& keys) {
    const DamagedCopies::Result copied = DamagedCopies::CopyAside(_path);
    if (!copied.target) {
        // Without a copy the rows stay in the file: saves write by key and leave them alone.
        Log::Error(fmt::format("Prefs: could not keep a copy of {} ({}); leaving the dropped rows in the file",
                               _path.string(), copied.error));
        return;
    }
    _damagedCopy = copied.target;
    for (const std::string& key : keys) Table().MarkChanged(key);
    Log::Warning(fmt::format("Prefs: kept a copy of {} as it was at {}; the next save removes the dropped keys",
                             _path.string(), copied.target->string()));
}

bool SqlitePrefsStore::Save() {
    std::string failure;
    if (!CanSave()) {
        failure = fmt::format("Prefs: not saving to {}: {}", _path.string(), _saveBlockedReason);
    } else {
        try {
            WriteChanges();
        } catch (const std::exception& e) {
            failure = fmt::format("Prefs: could not save {}: {}; the changes are kept for the next save",
                                  _path.string(), e.what());
        }
    }
    if (failure.empty()) {
        Table().ForgetChanges();
        _lastSaveFailure.clear();
        _failuresInARow = 0;
        return true;
    }
    ReportSaveFailure(failure);
    return false;
}

void SqlitePrefsStore::ReportSaveFailure(const std::string& message) {
    _anySaveFailed = true;
    ++_failuresInARow;
    if (message == _lastSaveFailure) {
        Log::Info(fmt::format("Prefs: saving {} failed again ({} times in a row)", _path.string(), _failuresInARow));
        return;
    }
    _lastSaveFailure = message;
    Log::Error(message);
}

void SqlitePrefsStore::WriteChanges() {
    // The path may have been swapped for a link since it was read; SQLite would write through it.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(_path, ec);
    if (fs::is_symlink(status)) throw std::runtime_error("it has become a symbolic link, which the store never follows");
    if (const std::string journal = JournalLinkProblem(_path); !journal.empty()) throw std::runtime_error(journal);
    // A store still to be repaired, or none at all, is written whole: staged in a private file and
    // renamed into place, so it is never seen half made nor open to others.
    if (_repairPending || status.type() == fs::file_type::not_found) {
        if (TooLongForSqlite(_path)) throw std::runtime_error("its path is too long for SQLite");
        WriteWhole();
        _repairPending = false;
        return;
    }

    SQLite::Database db(_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    HardenConnection(db);
    // A rollback journal synced in full: a crash mid-save leaves a journal that the next open rolls
    // back, so the file holds the old or the new contents, never a mix.
    db.exec("PRAGMA journal_mode = DELETE");
    db.exec("PRAGMA synchronous = FULL");
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    // A new file (or one deleted since it was read) gets every value, not only the changed ones.
    const bool fresh = !db.tableExists("prefs");
    if (fresh) db.exec(CREATE_TABLE);
    // Everything the player asked to delete, keys another writer added since included.
    else if (Table().Cleared()) db.exec("DELETE FROM prefs");

    SQLite::Statement upsert(db, UPSERT);
    SQLite::Statement remove(db, "DELETE FROM prefs WHERE key = ?");
    const auto write = [&](const std::string& key) {
        if (const PrefsTable::Value* value = Table().Find(key)) {
            upsert.bind(1, key);
            BindValue(upsert, *value);
            upsert.exec();
            upsert.reset();
        } else {
            remove.bind(1, key);
            remove.exec();
            remove.reset();
        }
    };
    if (fresh)
        for (const auto& entry : Table().All()) write(entry.first);
    else
        for (const std::string& key : Table().ChangedKeys()) write(key);
    db.exec(SET_SCHEMA_VERSION);
    transaction.commit();
}

} // namespace Engine
