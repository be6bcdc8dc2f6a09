#pragma once

#include "engine/core/Log.h"
#include "game/data/records/DateText.h"
#include "game/data/records/Guid.h"
#include "game/data/records/RecordTable.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Zorvex::Project {

// The open local database and the record access the game makes through it. Every value travels
// as a bound parameter; table and column names come only from the record types' own constants.
// A failing statement is logged and answers an empty list or false. Connections are hardened
// (Engine::HardenConnection): they wait for a busy file and refuse writes that could corrupt it.
class LocalDatabase {
public:
    template <class T>
    using Predicate = std::function<bool(const T&)>;

    // On an existing file (never creates one). None, logged, when it cannot be opened.
    static std::unique_ptr<LocalDatabase> OpenReadWrite(const std::filesystem::path& file);
    // For a file the game must not write to: every write fails (logged).
    static std::unique_ptr<LocalDatabase> OpenReadOnly(const std::filesystem::path& file);

    LocalDatabase(std::unique_ptr<SQLite::Database> connection, std::filesystem::path file, bool readOnly = false);

    const std::filesystem::path& File() const { return _file; }
    bool ReadOnly() const { return _readOnly; }
    SQLite::Database& Connection() { return *_connection; }

    // True when the database reports at least one column for a table of that name.
    bool TableExists(std::string_view name) const;
    template <TableRecord T>
    bool TableExists() const {
        return TableExists(T::TableName);
    }

    // Every row of T's table in the order the database gives them, kept when `predicate` (if any)
    // holds; empty when the table does not exist. Columns the record does not know are skipped.
    template <TableRecord T>
    std::vector<T> GetList(const Predicate<T>& predicate = {}) const;
    // Creates T's table when there is none; true when it exists afterwards.
    template <TableRecord T>
    bool CreateTableIfNull();
    template <TableRecord T>
    bool InsertOrReplace(const T& record);
    // One insert-or-replace per record, in order; false when any failed (the others still ran).
    template <TableRecord T>
    bool InsertOrReplaceList(const std::vector<T>& records);
    // Rewrites the row with the record's primary key; false when T has none or no row has it.
    template <TableRecord T>
    bool Update(const T& record);

    // `"name"`, for identifiers that are known to be plain (see IsPlainIdentifier).
    static std::string Quote(std::string_view identifier);
    static constexpr bool IsPlainIdentifier(std::string_view name) {
        if (name.empty()) return false;
        for (const char c : name) {
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
            if (!letter && !(c >= '0' && c <= '9')) return false;
        }
        return !(name[0] >= '0' && name[0] <= '9');
    }

private:
    template <TableRecord T>
    static constexpr bool HasPlainNames() {
        if (!IsPlainIdentifier(T::TableName)) return false;
        return std::apply([](const auto&... c) { return (IsPlainIdentifier(c.name) && ...); }, T::TableColumns());
    }
    template <TableRecord T>
    static constexpr int PrimaryKeyCount() {
        return std::apply([](const auto&... c) { return ((c.primaryKey ? 1 : 0) + ... + 0); }, T::TableColumns());
    }

    // SQLite compares names without regard to ASCII letter case.
    static bool SameName(std::string_view a, std::string_view b);
    static void LogFailure(std::string_view operation, std::string_view table, const std::exception& error);
    static void WarnValue(std::string_view table, std::string_view column, std::string_view problem);
    static std::unique_ptr<LocalDatabase> Open(const std::filesystem::path& file, bool readOnly);

    template <class F>
    static void Bind(SQLite::Statement& statement, int index, const F& value);
    template <class F>
    static void Read(const SQLite::Column& column, F& value, std::string_view table, std::string_view name);
    template <class F>
    static constexpr const char* SqlType();

    std::unique_ptr<SQLite::Database> _connection;
    std::filesystem::path _file;
    bool _readOnly = false;
};

// ---- templates ----

template <class F>
constexpr const char* LocalDatabase::SqlType() {
    if constexpr (std::is_same_v<F, int32_t> || std::is_same_v<F, bool>) {
        return "INTEGER";
    } else {
        return "TEXT";
    }
}

template <class F>
void LocalDatabase::Bind(SQLite::Statement& statement, int index, const F& value) {
    if constexpr (std::is_same_v<F, std::string>) {
        statement.bind(index, value);
    } else if constexpr (std::is_same_v<F, int32_t>) {
        statement.bind(index, value);
    } else if constexpr (std::is_same_v<F, bool>) {
        statement.bind(index, value ? 1 : 0);
    } else if constexpr (std::is_same_v<F, Guid>) {
        statement.bind(index, value.ToString());
    } else if constexpr (std::is_same_v<F, DateText::LocalDateTime>) {
        statement.bind(index, DateText::FormatDateTime(value));
    } else {
        static_assert(sizeof(F) == 0, "no column mapping for this field type");
    }
}

template <class F>
void LocalDatabase::Read(const SQLite::Column& column, F& value, std::string_view table, std::string_view name) {
    if constexpr (std::is_same_v<F, std::string>) {
        value = column.isNull() ? std::string() : column.getString();
    } else if constexpr (std::is_same_v<F, int32_t>) {
        // Read whole: a 32-bit read keeps only the low bits (4294967348 would read as 52).
        const int64_t whole = column.getInt64();
        if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
            WarnValue(table, name, std::to_string(whole) + " does not fit 32 bits; read as 0");
            value = 0;
        } else {
            value = static_cast<int32_t>(whole);
        }
    } else if constexpr (std::is_same_v<F, bool>) {
        value = column.getInt64() != 0;
    } else if constexpr (std::is_same_v<F, Guid>) {
        const std::string text = column.isNull() ? std::string() : column.getString();
        const auto parsed = text.empty() ? std::optional<Guid>(Guid()) : Guid::TryParse(text);
        if (!parsed) WarnValue(table, name, "'" + text + "' is not an identifier; read as the empty one");
        value = parsed.value_or(Guid());
    } else if constexpr (std::is_same_v<F, DateText::LocalDateTime>) {
        const std::string text = column.isNull() ? std::string() : column.getString();
        const auto parsed = text.empty() ? std::optional(DateText::ZeroDate()) : DateText::ParseDateTime(text);
        if (!parsed) WarnValue(table, name, "'" + text + "' is not a date; read as the zero date");
        value = parsed.value_or(DateText::ZeroDate());
    } else {
        static_assert(sizeof(F) == 0, "no column mapping for this field type");
    }
}

template <TableRecord T>
std::vector<T> LocalDatabase::GetList(const Predicate<T>& predicate) const {
    static_assert(HasPlainNames<T>(), "table and column names must be plain identifiers");
    std::vector<T> rows;
    if (!TableExists<T>()) return rows;
    try {
        SQLite::Statement query(*_connection, "SELECT * FROM " + Quote(T::TableName));
        const int count = query.getColumnCount();
        constexpr auto columns = T::TableColumns();
        while (query.executeStep()) {
            T record{};
            for (int i = 0; i < count; ++i) {
                const std::string_view name = query.getColumnName(i);
                std::apply(
                    [&](const auto&... c) {
                        ((SameName(c.name, name) ? (Read(query.getColumn(i), record.*(c.field), T::TableName, c.name), true)
                                                 : false) ||
                         ...);
                    },
                    columns);
            }
            if (!predicate || predicate(record)) rows.push_back(std::move(record));
        }
    } catch (const std::exception& error) {
        LogFailure("GetList", T::TableName, error);
        rows.clear();
    }
    return rows;
}

template <TableRecord T>
bool LocalDatabase::CreateTableIfNull() {
    static_assert(HasPlainNames<T>(), "table and column names must be plain identifiers");
    if (TableExists<T>()) return true;
    std::string sql = "CREATE TABLE " + Quote(T::TableName) + " (";
    bool first = true;
    std::apply(
        [&](const auto&... c) {
            ((sql += (first ? "" : ", ") + Quote(c.name) + " " +
                     SqlType<std::remove_cvref_t<decltype(std::declval<T>().*(c.field))>>() +
                     (c.primaryKey ? " PRIMARY KEY" : ""),
              first = false),
             ...);
        },
        T::TableColumns());
    sql += ")";
    try {
        _connection->exec(sql);
        return true;
    } catch (const std::exception& error) {
        LogFailure("CreateTableIfNull", T::TableName, error);
        return false;
    }
}

template <TableRecord T>
bool LocalDatabase::InsertOrReplace(const T& record) {
    static_assert(HasPlainNames<T>(), "table and column names must be plain identifiers");
    std::string names;
    std::string marks;
    std::apply(
        [&](const auto&... c) {
            ((names += (names.empty() ? "" : ", ") + Quote(c.name), marks += (marks.empty() ? "?" : ", ?")), ...);
        },
        T::TableColumns());
    try {
        SQLite::Statement insert(*_connection,
                                 "INSERT OR REPLACE INTO " + Quote(T::TableName) + " (" + names + ") VALUES (" + marks + ")");
        int index = 0;
        std::apply([&](const auto&... c) { (Bind(insert, ++index, record.*(c.field)), ...); }, T::TableColumns());
        insert.exec();
        return true;
    } catch (const std::exception& error) {
        LogFailure("InsertOrReplace", T::TableName, error);
        return false;
    }
}

template <TableRecord T>
bool LocalDatabase::InsertOrReplaceList(const std::vector<T>& records) {
    bool all = true;
    for (const T& record : records) all = InsertOrReplace(record) && all;
    return all;
}

template <TableRecord T>
bool LocalDatabase::Update(const T& record) {
    static_assert(HasPlainNames<T>(), "table and column names must be plain identifiers");
    if constexpr (PrimaryKeyCount<T>() != 1) {
        Engine::Log::Error(std::string("[LocalDatabase]Update- ") + std::string(T::TableName) +
                           " has no single primary key; nothing updated");
        return false;
    } else {
        std::string assignments;
        std::string key;
        std::apply(
            [&](const auto&... c) {
                ((c.primaryKey ? void(key = Quote(c.name) + " = ?")
                               : void(assignments += (assignments.empty() ? "" : ", ") + Quote(c.name) + " = ?")),
                 ...);
            },
            T::TableColumns());
        try {
            SQLite::Statement update(*_connection,
                                     "UPDATE " + Quote(T::TableName) + " SET " + assignments + " WHERE " + key);
            int index = 0;
            std::apply([&](const auto&... c) { ((c.primaryKey ? void() : Bind(update, ++index, record.*(c.field))), ...); },
                       T::TableColumns());
            std::apply([&](const auto&... c) { ((c.primaryKey ? Bind(update, ++index, record.*(c.field)) : void()), ...); },
                       T::TableColumns());
            if (update.exec() > 0) return true;
            Engine::Log::Warning(std::string("[LocalDatabase]Update- no row of ") + std::string(T::TableName) +
                                 " has that key; nothing updated");
            return false;
        } catch (const std::exception& error) {
            LogFailure("Update", T::TableName, error);
            return false;
        }
    }
}

} // namespace Zorvex::Project
