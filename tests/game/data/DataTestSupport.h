/*
 * Small helpers for tests that work on database files: some read or write a file whole, the others
 * run SQL on it or ask for its contents. Each SQLite helper opens a connection of its own and
 * closes it on return, so no handle or lock is left when the code under test opens the same file.
 */
#pragma once

#include "engine/resources/ResourceStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace DataTestSupport {

namespace fs = std::filesystem;

// The packaged database as the build made it.
inline fs::path PackagedDatabaseFile() {
    return Engine::ResourceStore::DefaultGeneratedRoot() / "Data" / "app_data.bytes";
}

inline std::vector<uint8_t> ReadBytes(const fs::path& file) {
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Execute(const fs::path& file, const std::string& sql) {
    // Creates the file when it is missing. The text may hold several statements separated by
    // semicolons, and a failing one throws.
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

// Every version row, in table order.
inline std::vector<int> VersionRows(const fs::path& file) {
    // Opened read-only and without the create flag, so a missing file throws instead of turning
    // into an empty database. A missing table throws too.
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT version FROM AppVersion");
    std::vector<int> rows;
    while (query.executeStep()) rows.push_back(query.getColumn(0).getInt());
    return rows;
}

inline bool HasTable(const fs::path& file, const std::string& table) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    return db.tableExists(table);
}

inline std::vector<std::string> ColumnNames(const fs::path& file, const std::string& table) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT name FROM pragma_table_info(?1)");
    query.bind(1, table);
    std::vector<std::string> names;
    while (query.executeStep()) names.push_back(query.getColumn(0).getString());
    return names;
}

} // namespace DataTestSupport
