/*
 * Opens the local SQLite file and holds the helpers for table access that need no record type.
 * Both openers go through Open, which applies HardenConnection before the connection is wrapped.
 * Exceptions from opening or from the table check are logged and turned into null or false.
 */
#include "game/data/database/LocalDatabase.h"

#include "engine/prefs/SqliteHardening.h"

#include <fmt/format.h>

namespace Zorvex::Project {

std::unique_ptr<LocalDatabase> LocalDatabase::OpenReadWrite(const std::filesystem::path& file) { return Open(file, false); }

std::unique_ptr<LocalDatabase> LocalDatabase::OpenReadOnly(const std::filesystem::path& file) { return Open(file, true); }

std::unique_ptr<LocalDatabase> LocalDatabase::Open(const std::filesystem::path& file, bool readOnly) {
    try {
        // OPEN_CREATE is not passed, so a missing file is an error and no empty database is made;
        // the file must be in place beforehand.
        auto connection = std::make_unique<SQLite::Database>(file, readOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE);
        Engine::HardenConnection(*connection);
        return std::make_unique<LocalDatabase>(std::move(connection), file, readOnly);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[LocalDatabase]Open- Cannot open '{}'{}: {}", file.string(),
                                       readOnly ? " to read" : "", error.what()));
        return nullptr;
    }
}

LocalDatabase::LocalDatabase(std::unique_ptr<SQLite::Database> connection, std::filesystem::path file, bool readOnly)
    : _connection(std::move(connection)), _file(std::move(file)), _readOnly(readOnly) {}

bool LocalDatabase::TableExists(std::string_view name) const {
    try {
        SQLite::Statement query(*_connection, "SELECT count(*) FROM pragma_table_info(?1)");
        query.bind(1, std::string(name));
        return query.executeStep() && query.getColumn(0).getInt() > 0;
    } catch (const std::exception& error) {
        LogFailure("TableExists", name, error);
        return false;
    }
}

// Doubles inner quotes as SQL requires: a"b becomes "a""b".
std::string LocalDatabase::Quote(std::string_view identifier) {
    std::string quoted = "\"";
    for (const char c : identifier) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// Ignores case for A to Z only, as SQLite does for identifiers.
bool LocalDatabase::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void LocalDatabase::LogFailure(std::string_view operation, std::string_view table, const std::exception& error) {
    Engine::Log::Error(fmt::format("[LocalDatabase]{}- table '{}': {}", operation, table, error.what()));
}

void LocalDatabase::WarnValue(std::string_view table, std::string_view column, std::string_view problem) {
    Engine::Log::Warning(fmt::format("[LocalDatabase]GetList- {}.{}: {}", table, column, problem));
}

} // namespace Zorvex::Project
