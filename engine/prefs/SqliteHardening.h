#pragma once

namespace SQLite {
class Database;
}

namespace Engine {

// Sets up a freshly opened connection before it touches a file that may have been tampered with:
// waits up to `busyTimeoutMs` for another writer's lock instead of failing at once, turns on
// SQLite's defensive mode (no writes to the schema, no corrupting pragmas) and stops the schema
// from running functions with side effects (trusted_schema off). Throws SQLite::Exception when a
// setting does not take.
void HardenConnection(SQLite::Database& db, int busyTimeoutMs = 2000);

// Whether a SQLite result code says the file's contents are bad (not a database, corrupt, a foreign
// schema our fixed queries trip over), as opposed to the file being out of reach (busy, locked, an
// I/O error, no permission), which says nothing about the contents.
bool IsContentDamage(int sqliteErrorCode);

} // namespace Engine
