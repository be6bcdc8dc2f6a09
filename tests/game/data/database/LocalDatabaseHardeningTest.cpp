/*
 * Opens one database file through both of the game's open calls and asks SQLite which protective
 * settings each connection really has, so a setting missing from either path fails here.
 */
#include "game/data/database/LocalDatabase.h"

#include "tests/game/data/DataTestSupport.h"
#include "tests/support/TempDir.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Zorvex::Project;
using namespace DataTestSupport;

namespace {

int Defensive(SQLite::Database& db) {
    // A value of -1 leaves the flag unchanged and reports its state. If the call fails, on stays
    // -1 and matches neither 0 nor 1.
    int on = -1;
    sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &on);
    return on;
}

} // namespace

TEST(LocalDatabaseHardening, TheGamesConnectionsWaitWhenBusyAndRefuseRiskyWrites) {
    const TestSupport::TempDir dir;
    Execute(dir / "game.db3", "CREATE TABLE t (x INTEGER);");
    for (const auto& database : {LocalDatabase::OpenReadWrite(dir / "game.db3"), LocalDatabase::OpenReadOnly(dir / "game.db3")}) {
        ASSERT_NE(database, nullptr);
        SQLite::Database& db = database->Connection();
        EXPECT_EQ(db.execAndGet("PRAGMA busy_timeout").getInt(), 2000);
        EXPECT_EQ(db.execAndGet("PRAGMA trusted_schema").getInt(), 0);
        EXPECT_EQ(Defensive(db), 1);
    }
}
