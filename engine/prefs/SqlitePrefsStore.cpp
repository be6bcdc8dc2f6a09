#include "engine/prefs/SqlitePrefsStore.h"

#include "engine/core/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Must match SqlitePrefsStore::SCHEMA_VERSION; pragmas take no bound parameters.
constexpr const char* SET_SCHEMA_VERSION = "PRAGMA user_version = 1";
static_assert(SqlitePrefsStore::SCHEMA_VERSION == 1);

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value)";

// How a value is tagged in the type column.
constexpr int64_t TYPE_INT = 1;
constexpr int64_t TYPE_FLOAT = 2;
constexpr int64_t TYPE_STRING = 3;

constexpr int MAX_MOVED_ASIDE = 1000;

// The file reads, but is not a store we can trust.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// SQLite results that say the contents are bad, as opposed to the file being out of reach
// (locked, I/O error, no permission), which says nothing about the contents.
bool IsDamage(const SQLite::Exception& e) {
    switch (e.getErrorCode() & 0xff) {
    case SQLITE_ERROR:   // our fixed queries only fail this way on a foreign schema
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
        return true;
    default:
        return false;
    }
}

PrefsTable::Value ReadValue(const SQLite::Column& type, const SQLite::Column& value) {
    if (!type.isInteger()) throw DamagedStore("a row with a type that is not an integer");
    switch (type.getInt64()) {
    case TYPE_INT: {
        if (!value.isInteger()) throw DamagedStore("an int row whose value is not an integer");
        const int64_t v = value.getInt64();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw DamagedStore("an int row out of 32-bit range");
        return static_cast<int32_t>(v);
    }
    case TYPE_FLOAT: {
        // SQLite stores NaN as NULL.
        if (value.isNull()) return std::numeric_limits<float>::quiet_NaN();
        if (!value.isFloat() && !value.isInteger()) throw DamagedStore("a float row whose value is not a number");
        const double v = value.getDouble();
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
            throw DamagedStore("a float row out of 32-bit range");
        return static_cast<float>(v);
    }
    case TYPE_STRING:
        if (!value.isText()) throw DamagedStore("a string row whose value is not text");
        return value.getString();
    default:
        throw DamagedStore(fmt::format("a row of unknown type {}", type.getInt64()));
    }
}

void CheckIntegrity(SQLite::Database& db) {
    // Reading the table alone would miss a broken key index, which would only show at the next save.
    // The full check (index against table) is cheap at the size of a prefs file.
    SQLite::Statement check(db, "PRAGMA integrity_check");
    if (!check.executeStep()) throw DamagedStore("integrity check returned nothing");
    const std::string verdict = check.getColumn(0).getString();
    if (verdict != "ok") throw DamagedStore("integrity check: " + verdict);
}

PrefsTable ReadTable(SQLite::Database& db) {
    PrefsTable table;
    SQLite::Statement rows(db, "SELECT key, type, value FROM prefs");
    while (rows.executeStep()) {
        const SQLite::Column key = rows.getColumn(0);
        if (!key.isText()) throw DamagedStore("a row whose key is not text");
        std::string name = key.getString();
        if (table.Contains(name)) throw DamagedStore("a key stored twice");
        table.Set(name, ReadValue(rows.getColumn(1), rows.getColumn(2)));
    }
    return table;
}

// Reads a store file that exists; throws DamagedStore or SQLite::Exception.
PrefsTable ReadStoreFile(const fs::path& file) {
    // Read-write so a journal left by an interrupted save is rolled back rather than refused.
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    CheckIntegrity(db);
    const int version = db.execAndGet("PRAGMA user_version").getInt();
    if (!db.tableExists("prefs")) {
        // An empty database (say, a first save cut short) holds nothing to lose.
        if (version == 0 && db.execAndGet("SELECT count(*) FROM sqlite_master").getInt64() == 0) return {};
        throw DamagedStore("no prefs table");
    }
    if (version != SqlitePrefsStore::SCHEMA_VERSION)
        throw DamagedStore(fmt::format("schema version {}, expected {}", version, SqlitePrefsStore::SCHEMA_VERSION));
    return ReadTable(db);
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Never replaces an existing `to`, so an earlier moved-aside copy survives.
bool RenameNoReplace(const fs::path& from, const fs::path& to, std::error_code& ec) {
    ec.clear();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) {
        ec = std::error_code(error, std::generic_category());
        return false;
    }
    // This filesystem cannot refuse to replace; check first instead.
    if (fs::exists(fs::symlink_status(to, ec)) || ec) {
        if (!ec) ec = std::make_error_code(std::errc::file_exists);
        return false;
    }
    fs::rename(from, to, ec);
    return !ec;
}

struct MoveResult {
    std::optional<fs::path> target;
    std::string error;
};

MoveResult MoveAside(const fs::path& file) {
    for (int n = 1; n <= MAX_MOVED_ASIDE; ++n) {
        const fs::path target = WithSuffix(file, ".damaged-" + std::to_string(n));
        std::error_code ec;
        if (RenameNoReplace(file, target, ec)) {
            // A journal left beside the file belongs to it: keep the pair together under SQLite's names.
            for (const char* companion : {"-journal", "-wal"}) {
                const fs::path from = WithSuffix(file, companion);
                std::error_code companionError;
                if (!fs::exists(from, companionError)) continue;
                const fs::path to = WithSuffix(target, companion);
                if (!RenameNoReplace(from, to, companionError))
                    Log::Warning(fmt::format("Prefs: could not move {} to {}: {}", from.string(), to.string(),
                                             companionError.message()));
            }
            return {target, {}};
        }
        if (ec != std::errc::file_exists)
            return {std::nullopt, fmt::format("renaming it to {} failed: {}", target.string(), ec.message())};
    }
    return {std::nullopt, fmt::format("{} earlier moved-aside copies are already there", MAX_MOVED_ASIDE)};
}

void BindValue(SQLite::Statement& insert, const PrefsTable::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        insert.bind(2, TYPE_INT);
        insert.bind(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        insert.bind(2, TYPE_FLOAT);
        // Every float is exactly a double, so REAL gives it back bit for bit; NaN reads back from NULL.
        if (std::isnan(*f)) insert.bind(3);
        else insert.bind(3, static_cast<double>(*f));
    } else {
        insert.bind(2, TYPE_STRING);
        insert.bind(3, std::get<std::string>(value));
    }
}

} // namespace

SqlitePrefsStore::SqlitePrefsStore(const fs::path& file) {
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
    const fs::file_status status = fs::status(_path, ec);
    if (status.type() == fs::file_type::not_found) return;  // first run: start empty

    std::string problem;
    if (ec) {
        problem = ec.message();
    } else if (!fs::is_regular_file(status)) {
        problem = "not a regular file";
    } else {
        try {
            Table() = ReadStoreFile(_path);
            return;
        } catch (const DamagedStore& e) {
            SetAsideDamaged(e.what());
            return;
        } catch (const SQLite::Exception& e) {
            if (IsDamage(e)) {
                SetAsideDamaged(e.what());
                return;
            }
            problem = e.what();
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    // Out of reach is not damaged: leave it alone rather than lose what may be fine contents.
    Table().Clear();
    _saveBlockedReason = "the file there could not be read (" + problem + ")";
    Log::Error(fmt::format("Prefs: could not read {} ({}); starting empty and leaving the file as it is",
                           _path.string(), problem));
}

void SqlitePrefsStore::SetAsideDamaged(const std::string& reason) {
    Table().Clear();
    const MoveResult moved = MoveAside(_path);
    if (moved.target) {
        _movedAside = moved.target;
        Log::Warning(fmt::format("Prefs: {} is damaged ({}); moved it to {} and starting empty", _path.string(),
                                 reason, moved.target->string()));
        return;
    }
    _saveBlockedReason = "the damaged file could not be moved aside";
    Log::Error(fmt::format("Prefs: {} is damaged ({}) and could not be moved aside: {}; starting empty and "
                           "leaving the file as it is",
                           _path.string(), reason, moved.error));
}

bool SqlitePrefsStore::Save() {
    if (!CanSave()) {
        Log::Error(fmt::format("Prefs: not saving to {}: {}", _path.string(), _saveBlockedReason));
        return false;
    }
    try {
        WriteAll();
        return true;
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Prefs: could not save {}: {}", _path.string(), e.what()));
        return false;
    }
}

void SqlitePrefsStore::WriteAll() const {
    SQLite::Database db(_path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // A rollback journal synced in full: a crash mid-save leaves a journal that the next open rolls
    // back, so the file holds the old or the new contents, never a mix.
    db.exec("PRAGMA journal_mode = DELETE");
    db.exec("PRAGMA synchronous = FULL");
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    db.exec(CREATE_TABLE);
    // Rewriting every row keeps deletes (DeleteAll included) without tracking them.
    db.exec("DELETE FROM prefs");
    SQLite::Statement insert(db, "INSERT INTO prefs (key, type, value) VALUES (?, ?, ?)");
    for (const auto& [key, value] : Table().All()) {
        insert.bind(1, key);
        BindValue(insert, value);
        insert.exec();
        insert.reset();
    }
    db.exec(SET_SCHEMA_VERSION);
    transaction.commit();
}

} // namespace Engine
