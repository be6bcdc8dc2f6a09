/*
 * Checks that hardening an open SQLite connection really takes effect, by reading the settings
 * back from SQLite itself. One test also attempts a schema edit that must be refused.
 */
#include "engine/prefs/SqliteHardening.h"

#include "tests/support/TempDir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Engine;

namespace {

TEST(SqliteHardening, SetsTheBusyTimeoutDefensiveModeAndAnUntrustedSchema) {
    TestSupport::TempDir dir;
    SQLite::Database db(dir / "hardened.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    HardenConnection(db, 1234);

    EXPECT_EQ(db.execAndGet("PRAGMA busy_timeout").getInt(), 1234);
    EXPECT_EQ(db.execAndGet("PRAGMA trusted_schema").getInt(), 0);
    int defensive = -1;
    // Passing -1 leaves the setting as it is and only reports its current value.
    ASSERT_EQ(sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive), SQLITE_OK);
    EXPECT_EQ(defensive, 1);

    // What defensive mode is for: the schema cannot be rewritten behind SQLite's back.
    db.exec("CREATE TABLE t (x)");
    // Switching this on raises no error. It is the write to sqlite_master below that defensive
    // mode stops.
    db.exec("PRAGMA writable_schema = ON");
    EXPECT_THROW(db.exec("UPDATE sqlite_master SET sql = 'CREATE TABLE t (y)' WHERE name = 't'"), SQLite::Exception);
}

TEST(SqliteHardening, WaitsTwoSecondsByDefault) {
    TestSupport::TempDir dir;
    SQLite::Database db(dir / "hardened.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    HardenConnection(db);
    EXPECT_EQ(db.execAndGet("PRAGMA busy_timeout").getInt(), 2000);
}

} // namespace
