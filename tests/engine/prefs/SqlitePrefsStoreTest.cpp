/*
 * Checks a preference store that reads its SQLite file when constructed, keeps values in memory
 * and writes changes back only on Save. Tests put a file into some state, open a store on it, and
 * compare its answers, the log and the files in the folder. A file that cannot be used at all is
 * set aside for an empty one, a file whose values still read is rebuilt, and a single bad row is
 * dropped. A file that cannot be reached or kept is left alone and saving is refused.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An assertion here returns only from this function, so tests that build files through such
// helpers check HasFatalFailure before they go on.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
}

void SetByte(const fs::path& file, size_t offset, char value) {
    std::string bytes = ReadBytes(file);
    // Guards the write below, which would be out of bounds if the file were shorter than expected.
    ASSERT_LT(offset, bytes.size());
    bytes[offset] = value;
    WriteBytes(file, bytes);
}

// Every "<file>.damaged-<n>" in the folder, moved aside or copied.
std::vector<fs::path> MovedAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    // Sorted by name because a folder is listed in no fixed order; this puts "damaged-1" before
    // "damaged-2" for tests that use the first entry.
    std::sort(found.begin(), found.end());
    return found;
}

// The objects in a database's schema, as "type name".
std::vector<std::string> SchemaOf(const fs::path& file) {
    // Opened read-only, so inspecting a file cannot repair or change it.
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    SQLite::Statement objects(db, "SELECT type || ' ' || name FROM sqlite_master ORDER BY name");
    std::vector<std::string> found;
    while (objects.executeStep()) found.push_back(objects.getColumn(0).getString());
    return found;
}

// What a file written by the store contains and nothing more. The index is the one SQLite makes by
// itself for the table's unique key.
const std::vector<std::string> OUR_SCHEMA{"table prefs", "index sqlite_autoindex_prefs_1"};

// A store file holding one int, as a previous run would have left it.
std::string WriteGoodStore(const fs::path& file, int32_t coins) {
    SqlitePrefsStore store(file);
    store.SetInt("Coins", coins);
    EXPECT_TRUE(store.Save());
    // Read while the store is still open, so the bytes come from Save alone and not from anything
    // done on closing.
    return ReadBytes(file);
}

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return _dir / "prefs.db"; }
    const fs::path& Dir() const { return _dir.Path(); }

    fs::path WithDamagedSuffix(int n) const { return Dir() / ("prefs.db.damaged-" + std::to_string(n)); }

    // The rows of a store file as "type:value" by key, to compare whole files.
    static std::map<std::string, std::string> Dump(const fs::path& file) {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        // quote() writes a value as an SQL literal, so the kind of value shows in the text: the
        // int 5 becomes "1:5" and the string Zoe "3:'Zoe'".
        SQLite::Statement rows(db, "SELECT key, type, quote(value) FROM prefs");
        std::map<std::string, std::string> found;
        while (rows.executeStep())
            found[rows.getColumn(0).getString()] = rows.getColumn(1).getString() + ":" + rows.getColumn(2).getString();
        return found;
    }

private:
    TestSupport::TempDir _dir;
};

// ---- values across a reopen ----

struct ValueCase {
    const char* name;
    std::string key;
    PrefsTable::Value value;
};

// Values and keys that a careless round trip would lose: the limits of each type, floats with no
// exact decimal form, a key that is empty, and text that would break unescaped SQL. Strings with a
// NUL inside use the s suffix, which keeps their full length; a plain literal would be cut at the
// NUL.
std::vector<ValueCase> ValueCases() {
    using namespace std::string_literals;
    return {
        {"zero", "Zero", int32_t{0}},
        {"negative", "Yards", int32_t{-42}},
        {"int min", "Min", std::numeric_limits<int32_t>::min()},
        {"int max", "Max", std::numeric_limits<int32_t>::max()},
        {"float with no short decimal", "Volume", 0.1f},
        {"float precision", "Pi", 3.14159274f},
        {"negative zero", "NegZero", -0.0f},
        {"smallest subnormal", "Tiny", std::numeric_limits<float>::denorm_min()},
        {"float max", "Huge", std::numeric_limits<float>::max()},
        {"float lowest", "Lowest", std::numeric_limits<float>::lowest()},
        {"infinity", "Inf", std::numeric_limits<float>::infinity()},
        {"nan", "NaN", std::numeric_limits<float>::quiet_NaN()},
        {"empty string", "Empty", std::string()},
        {"unicode text", "Name", std::string("Zoë 🏈 日本語 ∑")},
        {"text with a nul", "Nul", "a\0b"s},
        {"quote-laden text", "Quote", std::string("it's \"x\"; DROP TABLE prefs; --")},
        {"long text", "Long", std::string(100000, 'x')},
        {"underscore key", "__cftux", int32_t{1}},
        {"long key", "WeeklyChallenge_Week3_Kicking_Score", int32_t{1250}},
        {"dotted key", "settings.audio.music", 0.75f},
        {"empty key", "", std::string("blank")},
        {"key with spaces and quotes", "key 'with' \"quotes\" %_*", int32_t{9}},
        {"unicode key", "Équipe_Ünïcødé_🏆", std::string("v")},
        {"key with a nul", "k\0ey"s, int32_t{77}},
    };
}

void Set(PrefsStore& store, const ValueCase& c) {
    // Picks the setter from the type held by the variant. The choice is made at compile time,
    // because a string passed to SetInt would not compile even in a branch that never runs.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) store.SetInt(c.key, v);
            else if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, v);
            else store.SetString(c.key, v);
        },
        c.value);
}

// The defaults passed here, 123 and "default", match no stored value, so a lost key cannot pass
// for a found one. Each value is also read as another type, which must give the default.
void ExpectStored(const PrefsStore& store, const ValueCase& c) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(store.HasKey(c.key));
    if (const auto* i = std::get_if<int32_t>(&c.value)) {
        EXPECT_EQ(store.GetInt(c.key, 123), *i);
        EXPECT_EQ(store.GetString(c.key, "default"), "default");
    } else if (const auto* f = std::get_if<float>(&c.value)) {
        const float got = store.GetFloat(c.key, 123.0f);
        // NaN is not equal to itself, so it gets its own check. Other floats are compared bit by
        // bit, because == would accept 0.0 where -0.0 was stored.
        if (std::isnan(*f)) EXPECT_TRUE(std::isnan(got));
        else EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(*f)) << got << " vs " << *f;
        EXPECT_EQ(store.GetInt(c.key, 123), 123);
    } else {
        EXPECT_EQ(store.GetString(c.key, "default"), std::get<std::string>(c.value));
        EXPECT_EQ(store.GetFloat(c.key, 123.0f), 123.0f);
    }
}

TEST_F(SqlitePrefsStoreTest, ValuesOfEveryKindSurviveAReopen) {
    const auto cases = ValueCases();
    {
        SqlitePrefsStore store(File());
        for (const auto& c : cases) Set(store, c);
        ASSERT_TRUE(store.Save());
    }
    // Capturing begins after the first store is gone, so the empty log speaks for the reopening
    // alone.
    LogCapture log;
    const SqlitePrefsStore reopened(File());
    for (const auto& c : cases) ExpectStored(reopened, c);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(reopened.ReadFailed());
}

TEST_F(SqlitePrefsStoreTest, ALaterSaveReplacesValuesAndTypes) {
    {
        SqlitePrefsStore store(File());
        store.SetInt("k", 1);
        store.SetString("s", "old");
        ASSERT_TRUE(store.Save());
        // The same key goes from an int to a float between two saves of one store, so the second
        // save has to replace the row's type along with its value.
        store.SetFloat("k", 1.5f);
        store.SetString("s", "new");
        ASSERT_TRUE(store.Save());
    }
    const SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetFloat("k"), 1.5f);
    EXPECT_EQ(reopened.GetInt("k", -1), -1);
    EXPECT_EQ(reopened.GetString("s"), "new");
}

// ---- deletes and unsaved changes ----

TEST_F(SqlitePrefsStoreTest, DeleteKeyIsPersistedBySave) {
    {
        SqlitePrefsStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
    }
    {
        SqlitePrefsStore store(File());
        // The key was loaded from the file and not set by this store, so the deletion has to be
        // remembered until Save for the row to go.
        store.DeleteKey("b");
        ASSERT_TRUE(store.Save());
    }
    const SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetInt("c"), 3);
}

TEST_F(SqlitePrefsStoreTest, DeleteAllIsPersistedBySave) {
    WriteGoodStore(File(), 10);
    {
        SqlitePrefsStore store(File());
        ASSERT_TRUE(store.HasKey("Coins"));
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    LogCapture log;
    const SqlitePrefsStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("Coins"));
    EXPECT_TRUE(log.Entries().empty());  // an emptied store is still a good store
    EXPECT_TRUE(MovedAsideFiles(Dir()).empty());
}

TEST_F(SqlitePrefsStoreTest, NothingReachesTheFileWithoutSave) {
    {
        SqlitePrefsStore store(File());
        store.SetInt("Coins", 1);
    }
    // Opening a store on a missing path does not create the file, and closing it with changes
    // pending does not save them.
    EXPECT_FALSE(fs::exists(File()));

    const std::string saved = WriteGoodStore(File(), 10);
    {
        SqlitePrefsStore store(File());
        store.SetInt("Coins", 99);
        store.SetString("Unsaved", "x");
        store.DeleteAll();
        store.SetInt("Other", 5);
    }
    // Compared byte for byte: neither opening, changing nor closing may touch a file unless Save
    // is called.
    EXPECT_EQ(ReadBytes(File()), saved);
    const SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Coins"), 10);
    EXPECT_FALSE(reopened.HasKey("Unsaved"));
    EXPECT_FALSE(reopened.HasKey("Other"));
}

// ---- a second writer ----

TEST_F(SqlitePrefsStoreTest, ASaveWritesOnlyWhatChangedSoAnotherWritersKeysSurvive) {
    {
        SqlitePrefsStore first(File());
        for (const char* key : {"a", "b", "c", "d"}) first.SetInt(key, 1);
        ASSERT_TRUE(first.Save());
    }
    // This store now holds a, b, c and d, all 1. Its copies of b and c become outdated below, and
    // saving them would undo the other writer's work.
    SqlitePrefsStore ours(File());
    {
        // Another writer changes the file after we read it.
        SqlitePrefsStore other(File());
        other.SetInt("b", 20);
        other.DeleteKey("c");
        other.SetString("e", "theirs");
        ASSERT_TRUE(other.Save());
    }
    ours.SetInt("a", 10);
    ours.DeleteKey("d");
    ASSERT_TRUE(ours.Save());

    // Both sets of changes are there: a is 10 and d is gone because of our save, b is 20, c is
    // gone and e is added because of the other writer.
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"a", "1:10"}, {"b", "1:20"}, {"e", "3:'theirs'"}}));
}

TEST_F(SqlitePrefsStoreTest, DeleteAllEmptiesTheFileEvenOfKeysAddedSince) {
    WriteGoodStore(File(), 10);
    SqlitePrefsStore ours(File());
    {
        SqlitePrefsStore other(File());
        other.SetInt("Theirs", 1);
        ASSERT_TRUE(other.Save());
    }
    // Our store never saw the key Theirs, so deleting just the keys it knows would leave that row
    // behind. DeleteAll has to empty the table itself, before Fresh is written.
    ours.DeleteAll();
    ours.SetInt("Fresh", 2);
    ASSERT_TRUE(ours.Save());
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"Fresh", "1:2"}}));
}

TEST_F(SqlitePrefsStoreTest, AFileRemovedSinceItWasReadGetsEveryValueBack) {
    {
        SqlitePrefsStore first(File());
        first.SetInt("Coins", 10);
        first.SetString("Name", "Zoe");
        ASSERT_TRUE(first.Save());
    }
    SqlitePrefsStore store(File());
    fs::remove(File());
    // Only Coins changes, but the file that held Name is gone. The save must notice that it starts
    // a new file and write every value, not just the changed one.
    store.SetInt("Coins", 11);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"Coins", "1:11"}, {"Name", "3:'Zoe'"}}));
}

TEST_F(SqlitePrefsStoreTest, ASaveWaitsOutAnotherWritersShortLock) {
    WriteGoodStore(File(), 10);
    SqlitePrefsStore store(File());
    store.SetInt("Coins", 20);

    // Signals that the other connection holds its lock. Without waiting for it, our save could run
    // first and the test would pass without any waiting.
    std::promise<void> locked;
    std::thread other([&] {
        SQLite::Database db(File(), SQLite::OPEN_READWRITE);
        // IMMEDIATE takes the write lock at once and not at the first write. It is then held for
        // 300 ms, which the save has to sit out.
        db.exec("BEGIN IMMEDIATE");
        db.exec("INSERT INTO prefs VALUES ('Theirs', 1, 7)");
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        db.exec("COMMIT");
    });
    locked.get_future().wait();
    LogCapture log;
    const bool saved = store.Save();
    // Joined before the expectations, so the other connection is closed by the time the file is
    // read.
    other.join();

    EXPECT_TRUE(saved);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"Coins", "1:20"}, {"Theirs", "1:7"}}));
}

TEST_F(SqlitePrefsStoreTest, AnEmptyFileIsAFreshStoreNotDamage) {
    // SQLite treats a file of zero length as a database with no tables, so there is nothing to set
    // aside or warn about.
    WriteBytes(File(), "");
    LogCapture log;
    SqlitePrefsStore store(File());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(MovedAsideFiles(Dir()).empty());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SqlitePrefsStore(File()).GetInt("a"), 1);
}

// ---- damaged files ----

struct DamageCase {
    const char* name;
    void (*write)(const fs::path& file);
};

// GoogleTest calls this to show the parameter in messages; without it the struct would be printed
// as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// Test names may hold only letters, digits and underscores, so "broken key index" becomes
// "broken_key_index". The cast is needed because isalnum is undefined for negative char values.
std::string CaseName(const char* name) {
    std::string result = name;
    for (char& ch : result)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return result;
}

// A generic lambda, so the same one serves every case struct that has a name member.
const auto NAME_CASE = [](const auto& info) { return CaseName(info.param.name); };

void WriteForeignDatabase(const fs::path& file) {
    SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE scores (player TEXT, points INTEGER)");
    db.exec("INSERT INTO scores VALUES ('ann', 3)");
}

// A store holding Coins = 5 and Name = "Zoë", then `sql` run on it from outside.
void WriteStoreThen(const fs::path& file, const char* sql) {
    {
        SqlitePrefsStore store(file);
        store.SetInt("Coins", 5);
        store.SetString("Name", "Zoë");
        ASSERT_TRUE(store.Save());
    }
    // The store above is out of scope by now, so this connection is the only one on the file while
    // the statement runs.
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    db.exec(sql);
}

// The table still reads, but its key index names another key.
void WriteStoreWithBrokenIndex(const fs::path& file) {
    // The statement changes nothing; the call is only for the ordinary store it writes first.
    WriteStoreThen(file, "SELECT 1");
    int64_t page = 0;
    int64_t pageSize = 0;
    {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        // SQLite numbers its pages from 1, so page p begins at (p - 1) * pageSize. With pages of
        // 4096 bytes, page 3 covers the bytes from 8192 to 12287.
        page = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'").getInt64();
        pageSize = db.execAndGet("PRAGMA page_size").getInt64();
    }
    std::string bytes = ReadBytes(file);
    // The key is stored twice, in the table's row and in the index. The search starts at the index
    // page, and the assertions after it make sure the match lies within that page, so the row
    // itself stays intact.
    const auto at = bytes.find("Coins", static_cast<size_t>((page - 1) * pageSize));
    ASSERT_NE(at, std::string::npos);
    ASSERT_LT(at, static_cast<size_t>(page * pageSize));
    // Turns "Coins" into "Coinz" in the index only. The length is the same and it still sorts
    // before "Name", so the page stays well formed and just disagrees with the table.
    bytes[at + 4] = 'z';
    WriteBytes(file, bytes);
}

// Nothing in these reads as our values: the file is moved aside and the store starts empty.
const DamageCase UNREADABLE_CASES[] = {
    {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string("\x01\x02 definitely not a database \xff\xfe", 32)); }},
    {"sqlite header then garbage",
     [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')); }},
    {"another schema", WriteForeignDatabase},
    {"unknown schema version", [](const fs::path& f) { WriteStoreThen(f, "PRAGMA user_version = 7"); }},
    {"prefs table with other columns",
     [](const fs::path& f) {
         SQLite::Database db(f, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         // The table has the expected name but not the key, type and value columns, so finding a
         // table called prefs is not enough to accept a file.
         db.exec("CREATE TABLE prefs (name TEXT, data BLOB)");
         db.exec("INSERT INTO prefs VALUES ('Coins', 5)");
         db.exec("PRAGMA user_version = 1");
     }},
    {"header marks it unreadable",
     [](const fs::path& f) {
         WriteStoreThen(f, "SELECT 1");
         // Byte 19 of an SQLite header is the version needed to read the file. SQLite knows 1 and
         // 2, so with 3 it refuses to open the database even for reading.
         SetByte(f, 19, 3);
     }},
    {"truncated store",
     [](const fs::path& f) {
         {
             SqlitePrefsStore store(f);
             // 400 values of 200 characters make 80,000 bytes, which spread over many pages, so
             // cutting the file in half loses real content and not just unused space.
             for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
             ASSERT_TRUE(store.Save());
         }
         const std::string bytes = ReadBytes(f);
         WriteBytes(f, bytes.substr(0, bytes.size() / 2));
     }},
};

class UnreadableStoreTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(UnreadableStoreTest, IsCopiedAsideWithItsBytesLoggedAndReplacedByAnEmptyStore) {
    GetParam().write(File());
    // An assertion that failed inside the writer does not stop this test, so it is checked here
    // before a half-made file is used.
    if (HasFatalFailure()) return;
    const std::string original = ReadBytes(File());

    LogCapture log;
    SqlitePrefsStore store(File());

    // Coins and key0 are keys that some of the cases really wrote. Nothing may be partly recovered
    // from a file judged unreadable.
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_FALSE(store.HasKey("key0"));
    EXPECT_TRUE(store.ReadFailed());
    const auto moved = MovedAsideFiles(Dir());
    ASSERT_EQ(moved.size(), 1u);
    // The store must report the same path that is found on disk, so that a caller can tell the
    // player where the old file went.
    ASSERT_TRUE(store.MovedAsidePath().has_value());
    EXPECT_EQ(*store.MovedAsidePath(), moved[0]);
    EXPECT_EQ(ReadBytes(moved[0]), original);
    // An empty store with the right schema is in place as soon as the constructor returns, before
    // any save.
    EXPECT_EQ(SchemaOf(File()), OUR_SCHEMA);
    EXPECT_TRUE(Dump(File()).empty());

    // Exactly one line, and a warning rather than an error, since the store can go on. It has to
    // name the old path and the new one.
    ASSERT_EQ(log.Entries().size(), 1u);
    const auto& line = log.Entries()[0];
    EXPECT_EQ(line.level, LogLevel::Warning);
    EXPECT_NE(line.message.find(File().string()), std::string::npos) << line.message;
    EXPECT_NE(line.message.find(moved[0].string()), std::string::npos) << line.message;

    // The fresh store saves to the old path and reads back cleanly.
    store.SetInt("Coins", 3);
    ASSERT_TRUE(store.Save());
    log.Clear();
    EXPECT_EQ(SqlitePrefsStore(File()).GetInt("Coins"), 3);
    EXPECT_TRUE(log.Entries().empty());
    // Neither saving nor opening the new store again may change the file that was set aside.
    EXPECT_EQ(ReadBytes(moved[0]), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableStoreTest, ::testing::ValuesIn(UNREADABLE_CASES), NAME_CASE);

// These are damaged as a whole, but the values still read: a copy of the file is kept and a fresh
// file of its values takes its place at once.
const DamageCase REPAIRABLE_CASES[] = {
    // SQLite opens it read-only, so every save would fail.
    {"header marks it read-only",
     [](const fs::path& f) {
         WriteStoreThen(f, "SELECT 1");
         // Byte 18 is the version needed to write the file. Set to 3 while byte 19 stays readable,
         // it makes SQLite open the database read-only, so the values can still be copied out.
         SetByte(f, 18, 3);
     }},
    {"broken key index", WriteStoreWithBrokenIndex},
    {"a trigger that refuses every save",
     [](const fs::path& f) {
         // The values read normally, but RAISE(ABORT) would make every later insert fail.
         // Rebuilding the file from its values leaves the trigger behind.
         WriteStoreThen(f, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
     }},
    {"a trigger on update",
     [](const fs::path& f) {
         // Worse than a refusal: this save would succeed and then empty the table, so the trigger
         // has to be found by looking at the schema and not by waiting for an error.
         WriteStoreThen(f, "CREATE TRIGGER undo AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END");
     }},
    {"an extra table", [](const fs::path& f) { WriteStoreThen(f, "CREATE TABLE extra (x)"); }},
    {"a view", [](const fs::path& f) { WriteStoreThen(f, "CREATE VIEW everything AS SELECT * FROM prefs"); }},
    {"an extra index", [](const fs::path& f) { WriteStoreThen(f, "CREATE INDEX by_value ON prefs (value)"); }},
    {"a key that is not text", [](const fs::path& f) { WriteStoreThen(f, "INSERT INTO prefs VALUES (x'01', 1, 2)"); }},
};

class RepairableStoreTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

// The counterpart of the unreadable cases. The values survive, so ReadFailed stays false, but the
// file is still copied aside unchanged, reported and replaced.
TEST_P(RepairableStoreTest, IsCopiedAsideAndReplacedByAFreshFileOfItsValues) {
    GetParam().write(File());
    if (HasFatalFailure()) return;
    const std::string original = ReadBytes(File());

    LogCapture log;
    SqlitePrefsStore store(File());

    EXPECT_EQ(store.GetInt("Coins"), 5);
    EXPECT_EQ(store.GetString("Name"), "Zoë");
    EXPECT_FALSE(store.ReadFailed());
    const auto moved = MovedAsideFiles(Dir());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(store.MovedAsidePath(), moved[0]);
    EXPECT_EQ(ReadBytes(moved[0]), original);

    // Told once, as a warning that names both files.
    ASSERT_EQ(log.Entries().size(), 1u);
    const auto& line = log.Entries()[0];
    EXPECT_EQ(line.level, LogLevel::Warning);
    EXPECT_NE(line.message.find("damaged"), std::string::npos) << line.message;
    EXPECT_NE(line.message.find("repaired"), std::string::npos) << line.message;
    EXPECT_NE(line.message.find(moved[0].string()), std::string::npos) << line.message;

    // In place before any save, private to its owner.
    EXPECT_EQ(SchemaOf(File()), OUR_SCHEMA);
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"Coins", "1:5"}, {"Name", "3:'Zoë'"}}));
    // Byte 18 is back to 1, SQLite's format for a rollback journal, so the new file can be written
    // even where the damaged header said 3.
    EXPECT_EQ(ReadBytes(File())[18], 1);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(store.Save());

    log.Clear();
    SqlitePrefsStore reopened(File());
    // An empty log means the rebuilt file passes as an ordinary store and is not repaired again at
    // each start.
    EXPECT_TRUE(log.Entries().empty());
    reopened.SetInt("Coins", 6);
    EXPECT_TRUE(reopened.Save());
    EXPECT_EQ(ReadBytes(moved[0]), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairableStoreTest, ::testing::ValuesIn(REPAIRABLE_CASES), NAME_CASE);

// The game killed while it repairs the store (or before its first save after): the next start
// still finds every value that read, and the damaged file's copy.
struct RepairKillCase {
    const char* name;
    std::optional<SqlitePrefsStore::RepairStep> killedAfter;  // none: right after the repair
};

void PrintTo(const RepairKillCase& c, std::ostream* out) { *out << c.name; }

class RepairKillTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<RepairKillCase> {};

TEST_P(RepairKillTest, LosesNothing) {
    using Step = SqlitePrefsStore::RepairStep;
    // Any repairable damage would do. An extra table leaves both values readable, so the outcome
    // can be checked by value.
    WriteStoreThen(File(), "CREATE TABLE extra (x)");
    if (HasFatalFailure()) return;
    const std::string original = ReadBytes(File());

    const std::optional<Step> killedAfter = GetParam().killedAfter;
    // The child process opens the store and ends in the middle of the repair. _Exit runs no
    // destructors and flushes nothing, which comes close to a kill, and the parent then works with
    // what is left on disk.
    EXPECT_EXIT(
        {
            const SqlitePrefsStore store(File(), [&](Step step) {
                // With no step given, the optional is empty and equals no step, so the child gets
                // through the whole repair and exits after it.
                if (step == killedAfter) std::_Exit(0);
            });
            std::_Exit(killedAfter ? 1 : 0);  // 1: the step never came
        },
        ::testing::ExitedWithCode(0), "");

    const SqlitePrefsStore next(File());
    EXPECT_EQ(next.GetInt("Coins"), 5);
    EXPECT_EQ(next.GetString("Name"), "Zoë");
    const auto copies = MovedAsideFiles(Dir());
    // At least one copy and not exactly one: a child killed before the new file was in place
    // leaves the damaged one there, and the next start may copy it again.
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(ReadBytes(copies[0]), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairKillTest,
                         ::testing::Values(RepairKillCase{"once its copy is kept", SqlitePrefsStore::RepairStep::DamagedCopyKept},
                                           RepairKillCase{"once it is staged", SqlitePrefsStore::RepairStep::RepairedStaged},
                                           RepairKillCase{"once it is in place", SqlitePrefsStore::RepairStep::RepairedInPlace},
                                           RepairKillCase{"before the first save", std::nullopt}),
                         NAME_CASE);

TEST_F(SqlitePrefsStoreTest, ANewFileIsPrivateAndAnOldOneOpenToOthersIsMadePrivate) {
    const auto privateMode = fs::perms::owner_read | fs::perms::owner_write;
    WriteGoodStore(File(), 10);
    EXPECT_EQ(fs::status(File()).permissions(), privateMode);

    // Readable by everyone, as a file restored or copied by hand might be. Opening it is enough to
    // make it private again; no save is needed.
    fs::permissions(File(), fs::perms(0644));
    SqlitePrefsStore store(File());
    EXPECT_EQ(store.GetInt("Coins"), 10);
    EXPECT_EQ(fs::status(File()).permissions(), privateMode);
}

TEST_F(SqlitePrefsStoreTest, ALinkPlantedAtTheJournalIsNamed) {
    // SQLite puts its rollback journal beside the database under this name. Through a link here,
    // it would write to whatever file the link leads to.
    const fs::path journal = Dir() / "prefs.db-journal";
    WriteGoodStore(File(), 10);
    {
        // Planted after the file was read: the save refuses it by name.
        SqlitePrefsStore store(File());
        fs::create_symlink(Dir() / "elsewhere", journal);
        LogCapture log;
        store.SetInt("Coins", 11);
        // The link is checked again at each save, since it was not there when the store was
        // opened.
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "its journal " + journal.string() + " is a symbolic link"));
    }
    // There already: the file is left alone and nothing is saved over it.
    LogCapture log;
    SqlitePrefsStore store(File());
    // Found while opening, the link rules out saving for the whole life of this store, and CanSave
    // says so before anything is tried.
    EXPECT_FALSE(store.CanSave());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "its journal " + journal.string() + " is a symbolic link"));
    EXPECT_FALSE(fs::exists(Dir() / "elsewhere"));
    store.SetInt("Coins", 12);
    EXPECT_FALSE(store.Save());
    fs::remove(journal);
    // With the link gone the file reads as it was first saved: neither 11 nor 12 got into it.
    EXPECT_EQ(SqlitePrefsStore(File()).GetInt("Coins"), 10);
}

// ---- single bad values ----

struct BadRowCase {
    const char* name;
    const char* row;  // values for (key, type, value), under the key 'x'
};

void PrintTo(const BadRowCase& c, std::ostream* out) { *out << c.name; }

// Each row breaks one rule about types 1 (int), 2 (float) and 3 (string). 4294967296 is 2 to the
// 32nd and would turn into 0 if cut to 32 bits, and 1e300 is beyond the float maximum of about
// 3.4e38. Such values are dropped, not squeezed into range.
const BadRowCase BAD_ROW_CASES[] = {
    {"unknown type", "('x', 9, 1)"},
    {"type that is not an integer", "('x', 'int', 1)"},
    {"int holding text", "('x', 1, 'one')"},
    {"int out of range", "('x', 1, 4294967296)"},
    {"float holding text", "('x', 2, 'half')"},
    {"float out of range", "('x', 2, 1e300)"},
    {"string holding a blob", "('x', 3, x'00ff')"},
};

class BadRowTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(BadRowTest, DropsOnlyThatKeyKeepsACopyAndDeletesTheRowAtTheNextSave) {
    // The temporary string lives until the call has returned, so passing its c_str() is fine.
    WriteStoreThen(File(), (std::string("INSERT INTO prefs VALUES ") + GetParam().row).c_str());
    if (HasFatalFailure()) return;
    const std::string original = ReadBytes(File());

    LogCapture log;
    SqlitePrefsStore store(File());

    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_EQ(store.GetInt("Coins"), 5);
    EXPECT_EQ(store.GetString("Name"), "Zoë");
    EXPECT_FALSE(store.ReadFailed());
    // The file was copied and not moved, so only DamagedCopyPath is set, as checked below.
    // MovedAsidePath is for files that were replaced as a whole.
    EXPECT_FALSE(store.MovedAsidePath().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"x\""));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // A copy of the file as it was; the file itself stays until the next save.
    const auto copies = MovedAsideFiles(Dir());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(store.DamagedCopyPath(), copies[0]);
    EXPECT_EQ(ReadBytes(copies[0]), original);
    // Opening only leaves the bad row out of memory. The file keeps it, byte for byte, until the
    // player's next save.
    EXPECT_EQ(ReadBytes(File()), original);

    // No value was changed, yet this save has work to do: the dropped row still has to be deleted
    // from the file.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"Coins", "1:5"}, {"Name", "3:'Zoë'"}}));
    log.Clear();
    const SqlitePrefsStore reopened(File());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(ReadBytes(copies[0]), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadRowTest, ::testing::ValuesIn(BAD_ROW_CASES), NAME_CASE);

TEST_F(SqlitePrefsStoreTest, EarlierDamagedCopiesAreNeverOverwritten) {
    WriteBytes(WithDamagedSuffix(1), "earlier copy");
    WriteBytes(Dir() / "elsewhere", "not to be touched");
    // The second name is taken by a link to a real file. Copying onto that name would go through
    // the link and overwrite the file it leads to.
    fs::create_symlink(Dir() / "elsewhere", WithDamagedSuffix(2));

    WriteStoreThen(File(), "INSERT INTO prefs VALUES ('x', 9, 1)");
    const SqlitePrefsStore dropped(File());
    // Names 1 and 2 are taken, so the copy gets 3, and the file set aside further down gets 4.
    // Copies and moved files share one numbering.
    ASSERT_EQ(dropped.DamagedCopyPath(), WithDamagedSuffix(3));

    WriteBytes(File(), "garbage");
    const SqlitePrefsStore moved(File());
    ASSERT_EQ(moved.MovedAsidePath(), WithDamagedSuffix(4));

    EXPECT_EQ(ReadBytes(WithDamagedSuffix(1)), "earlier copy");
    EXPECT_EQ(ReadBytes(Dir() / "elsewhere"), "not to be touched");
    EXPECT_EQ(ReadBytes(WithDamagedSuffix(4)), "garbage");
}

TEST_F(SqlitePrefsStoreTest, TwoDamagedOpensKeepBothMovedAsideFiles) {
    WriteBytes(File(), "first damaged file");
    { SqlitePrefsStore store(File()); }
    WriteBytes(File(), "second damaged file");
    { SqlitePrefsStore store(File()); }

    const auto moved = MovedAsideFiles(Dir());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{ReadBytes(moved[0]), ReadBytes(moved[1])};
    // Sorted by content, so the test does not depend on which of the two files got which number.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(SqlitePrefsStoreTest, WhenTheMoveFailsTheDamagedFileIsNeverSavedOver) {
    // A name with no room left for the moved-aside suffix makes the rename fail, even for root.
    const fs::path file = Dir() / std::string(250, 'p');
    const std::string garbage = "not a database, and nowhere to go";
    WriteBytes(file, garbage);

    LogCapture log;
    SqlitePrefsStore store(file);
    // The old bytes could not be kept anywhere else, so the store gives up saving and does not
    // write over them. It still works in memory.
    EXPECT_FALSE(store.CanSave());
    EXPECT_TRUE(store.ReadFailed());
    EXPECT_FALSE(store.MovedAsidePath().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));

    store.SetInt("Coins", 1);
    // Cleared so that the count below covers only the refused save and not the error from opening.
    log.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(store.AnySaveFailed());
    EXPECT_EQ(ReadBytes(file), garbage);
}

TEST_F(SqlitePrefsStoreTest, WhenNoCopyCanBeKeptTheBadRowStaysInTheFile) {
    // Room for SQLite's "-journal" but not for the copy's suffix.
    const fs::path file = Dir() / std::string(247, 'p');
    WriteStoreThen(file, "INSERT INTO prefs VALUES ('x', 9, 1)");

    LogCapture log;
    SqlitePrefsStore store(file);
    EXPECT_EQ(store.GetInt("Coins"), 5);
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_FALSE(store.DamagedCopyPath().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "copy"));

    store.SetInt("Coins", 6);
    // Unlike a file that is damaged as a whole, one bad row does not block saving. Its deletion is
    // given up instead, because no copy holds the row.
    ASSERT_TRUE(store.Save());
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    // Read with plain SQL, since the store itself would hide the bad row.
    EXPECT_EQ(db.execAndGet("SELECT type FROM prefs WHERE key = 'x'").getInt(), 9);
    EXPECT_EQ(db.execAndGet("SELECT value FROM prefs WHERE key = 'Coins'").getInt(), 6);
}

// ---- files out of reach ----

// Everything under a folder, links as their targets, so a test can tell nothing was touched.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(entry.path(), dir).string();
        // The test for a link has to come first: is_directory follows links, and reading the file
        // would give the contents of its target.
        if (entry.is_symlink()) found[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory()) found[name] = "folder";
        else found[name] = ReadBytes(entry.path());
    }
    return found;
}

struct OutOfReachCase {
    const char* name;
    void (*make)(const fs::path& file);
};

void PrintTo(const OutOfReachCase& c, std::ostream* out) { *out << c.name; }

const OutOfReachCase OUT_OF_REACH_CASES[] = {
    // Creating the file through it would create the link's target.
    {"a dangling symbolic link", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "target.db", f); }},
    {"a symbolic link to a store",
     [](const fs::path& f) {
         // The link leads to a perfectly good store with Coins in it, and it must still be
         // refused. The test would find the key if the link were followed.
         WriteGoodStore(f.parent_path() / "target.db", 10);
         // A relative target is resolved from the folder that holds the link, so this reaches the
         // store written beside it.
         fs::create_symlink("target.db", f);
     }},
    {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
};

class OutOfReachTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<OutOfReachCase> {};

TEST_P(OutOfReachTest, StartsEmptyRefusesSavesAndTouchesNothing) {
    GetParam().make(File());
    // Taken after the obstacle is made and compared at the very end, so it covers both the opening
    // and the refused save.
    const auto before = Snapshot(Dir());

    LogCapture log;
    SqlitePrefsStore store(File());
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_TRUE(store.ReadFailed());
    // Reading failed without the file being set aside, so there may be something at the path that
    // a save would destroy.
    EXPECT_FALSE(store.CanSave());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));

    store.SetInt("Coins", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.AnySaveFailed());
    EXPECT_EQ(Snapshot(Dir()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfReachTest, ::testing::ValuesIn(OUT_OF_REACH_CASES), NAME_CASE);

TEST_F(SqlitePrefsStoreTest, SaveRefusesAPathThatBecameALinkSinceItWasRead) {
    WriteGoodStore(File(), 10);
    SqlitePrefsStore store(File());
    fs::remove(File());
    // The link points to nothing yet. A missing file may normally be created by a save, but here
    // SQLite would create target.db through the link.
    fs::create_symlink(Dir() / "target.db", File());

    LogCapture log;
    store.SetInt("Coins", 11);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "symbolic link"));
    EXPECT_FALSE(fs::exists(Dir() / "target.db"));
    EXPECT_TRUE(fs::is_symlink(File()));
}

TEST_F(SqlitePrefsStoreTest, ALockedFileIsNotTakenForDamage) {
    const std::string saved = WriteGoodStore(File(), 10);
    {
        SQLite::Database other(File(), SQLite::OPEN_READWRITE);
        // An exclusive lock keeps readers out as well as writers, so the store cannot even load
        // its values.
        other.exec("BEGIN EXCLUSIVE");

        LogCapture log;
        SqlitePrefsStore store(File());
        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_TRUE(store.ReadFailed());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // A busy file says nothing about its contents. Setting it aside would take a good file
        // away from the program that is using it.
        EXPECT_TRUE(MovedAsideFiles(Dir()).empty());
        EXPECT_FALSE(store.Save());
        other.exec("ROLLBACK");
        EXPECT_FALSE(store.Save());  // still unread, so still not ours to overwrite
    }
    // The lock is gone, but the store never learned what the file holds, so it still did not
    // write. A store opened afresh reads the old value.
    EXPECT_EQ(ReadBytes(File()), saved);
    EXPECT_EQ(SqlitePrefsStore(File()).GetInt("Coins"), 10);
}

// ---- failed saves ----

TEST_F(SqlitePrefsStoreTest, ASaveThatFailsPartWayLeavesTheOldContents) {
    WriteGoodStore(File(), 10);
    SqlitePrefsStore store(File());
    ASSERT_EQ(store.GetInt("Coins"), 10);
    {
        // Another writer makes the insert of one key fail after others were already written.
        SQLite::Database db(File(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'm' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    LogCapture log;
    store.SetInt("Coins", 20);
    store.SetInt("a", 1);
    store.SetInt("m", 2);
    store.SetInt("z", 3);
    // The insert of "m" is aborted by the trigger, and the save has to undo the keys it had
    // already written.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));

    // Only the old row is left: Coins is not 20 and "a" is not there, so a save takes effect
    // completely or not at all.
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"Coins", "1:10"}}));
}

TEST_F(SqlitePrefsStoreTest, SaveWhileAnotherWriterHoldsTheFileFailsAndKeepsItsChangesForTheNext) {
    {
        SqlitePrefsStore first(File());
        first.SetInt("Coins", 10);
        first.SetInt("Gone", 1);
        ASSERT_TRUE(first.Save());
    }
    const std::string saved = ReadBytes(File());
    SqlitePrefsStore store(File());
    store.SetInt("Coins", 20);
    store.DeleteKey("Gone");

    SQLite::Database other(File(), SQLite::OPEN_READWRITE);
    // Takes the write lock without keeping readers out and, unlike the short lock tested earlier,
    // holds it until the save has given up.
    other.exec("BEGIN IMMEDIATE");
    LogCapture log;
    EXPECT_FALSE(store.Save());  // after the busy timeout
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(store.AnySaveFailed());
    other.exec("ROLLBACK");

    EXPECT_EQ(ReadBytes(File()), saved);
    // Nothing is set again before this second try. The new value of Coins and the deletion of Gone
    // must both have stayed pending through the failure.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Dump(File()), (std::map<std::string, std::string>{{"Coins", "1:20"}}));
}

TEST_F(SqlitePrefsStoreTest, TheSameFailureAgainIsNotAFreshError) {
    const fs::path folder = Dir() / "data";
    const fs::path file = folder / "prefs.db";
    LogCapture log;
    SqlitePrefsStore store(file);
    EXPECT_FALSE(store.AnySaveFailed());
    store.SetInt("Coins", 1);

    // Five saves fail for the same reason, the missing folder, and only the first is logged as an
    // error. The rest do not even show as warnings.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(store.AnySaveFailed());

    // Another reason is news.
    fs::create_directory(folder);
    // The folder and a good file now exist, so the first reason no longer applies. The trigger
    // added below makes the save fail in a new way.
    WriteGoodStore(file, 10);
    {
        SQLite::Database db(file, SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // So is the same reason again once a save has worked in between.
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec("DROP TRIGGER refuse");
    // A save that works clears the remembered reason, but not the flag checked next, which covers
    // the whole session.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.AnySaveFailed());
    SQLite::Database(file, SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The last save left nothing pending, and a save writes only what changed. A new value is
    // needed for an insert that sets off the trigger.
    store.SetInt("Coins", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(SqlitePrefsStoreTest, SaveIntoAFileInsteadOfAFolderFailsAndLogs) {
    WriteBytes(Dir() / "not-a-folder", "x");
    // The parent of this path is an ordinary file, so the database can be neither opened nor
    // created there.
    const fs::path file = Dir() / "not-a-folder" / "prefs.db";
    LogCapture log;
    SqlitePrefsStore store(file);
    store.SetInt("Coins", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
}

TEST_F(SqlitePrefsStoreTest, SaveIntoAReadOnlyFolderFailsAndLogs) {
    const fs::path folder = Dir() / "locked";
    const fs::path file = folder / "prefs.db";
    fs::create_directory(folder);
    // Readable and searchable by all, so the unprivileged user reaches it, but writable by none.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // The check runs as another user and hands back a single number, so each way to go wrong gets
    // its own value. 0 is the expected failure.
    enum Outcome : int { Failed = 0, FolderWritable, Saved, NotLogged, NotFlagged };
    // Root ignores permission bits, so a run as root would be able to save into the locked folder.
    // Dropping the privileges makes the folder's mode count.
    const int outcome = TestSupport::RunUnprivileged([&] {
        // Tests the premise first: if this user can create a file here, a save that works would
        // prove nothing about the store.
        if (std::ofstream(folder / "probe").good()) return FolderWritable;
        LogCapture log;
        SqlitePrefsStore store(file);
        store.SetInt("Coins", 1);
        if (store.Save()) return Saved;
        if (!log.Contains(LogLevel::Error, file.string())) return NotLogged;
        if (!store.AnySaveFailed()) return NotFlagged;
        return Failed;
    });
    // Write permission is given back so that the temporary folder can be cleaned up.
    fs::permissions(folder, fs::perms::owner_all);

    EXPECT_EQ(outcome, Failed) << "0 failed as it should, 1 folder writable, 2 saved, 3 not logged, "
                                  "4 not flagged; negative: the unprivileged run did not happen";
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SqlitePrefsStoreTest, SaveToAMissingFolderFailsAndLogs) {
    const fs::path file = Dir() / "no-such-folder" / "prefs.db";
    LogCapture log;
    SqlitePrefsStore store(file);
    EXPECT_TRUE(log.Entries().empty());  // a missing file is a first run
    EXPECT_FALSE(store.ReadFailed());
    // The store does not create missing folders. Even with no value set the save has to report
    // failure, as no file could be written.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace
