/*
 * Applies three settings in turn and stops at the first one refused. sqlite3_db_config reports
 * through its return code, so that code is checked and thrown here.
 */
#include "game/data/DatabaseHardening.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace Zorvex::Project {

void HardenConnection(SQLite::Database& db, int busyTimeoutMs) {
    db.setBusyTimeout(busyTimeoutMs);
    const int defensive = sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (defensive != SQLITE_OK) throw SQLite::Exception("cannot switch on SQLite's defensive mode", defensive);
    db.exec("PRAGMA trusted_schema = OFF");
}

} // namespace Zorvex::Project
