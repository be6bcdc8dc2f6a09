/*
 * Applies connection settings and sorts SQLite errors, so that a store can tell a file to set
 * aside from one to leave alone.
 */
#include "engine/prefs/SqliteHardening.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace Engine {

void HardenConnection(SQLite::Database& db, int busyTimeoutMs) {
    db.setBusyTimeout(busyTimeoutMs);
    const int rc = sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (rc != SQLITE_OK) throw SQLite::Exception(db.getHandle(), rc);
    db.exec("PRAGMA trusted_schema = OFF");
}

bool IsContentDamage(int sqliteErrorCode) {
    // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    switch (sqliteErrorCode & 0xff) {
    case SQLITE_ERROR:  // our fixed queries only fail this way on a foreign schema
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
        return true;
    default:
        return false;
    }
}

} // namespace Engine
