#include "engine/prefs/SqlitePrefsStore.h"

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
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

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
}

std::vector<fs::path> MovedAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return _dir / "prefs.db"; }
    const fs::path& Dir() const { return _dir.Path(); }

    // A store file holding one int, as a previous run would have left it.
    std::string WriteGoodStore(const fs::path& file, int32_t coins) {
        SqlitePrefsStore store(file);
        store.SetInt("Coins", coins);
        EXPECT_TRUE(store.Save());
        return ReadBytes(file);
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
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) store.SetInt(c.key, v);
            else if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, v);
            else store.SetString(c.key, v);
        },
        c.value);
}

void ExpectStored(const PrefsStore& store, const ValueCase& c) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(store.HasKey(c.key));
    if (const auto* i = std::get_if<int32_t>(&c.value)) {
        EXPECT_EQ(store.GetInt(c.key, 123), *i);
        EXPECT_EQ(store.GetString(c.key, "default"), "default");
    } else if (const auto* f = std::get_if<float>(&c.value)) {
        const float got = store.GetFloat(c.key, 123.0f);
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
    LogCapture log;
    const SqlitePrefsStore reopened(File());
    for (const auto& c : cases) ExpectStored(reopened, c);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SqlitePrefsStoreTest, ALaterSaveReplacesValuesAndTypes) {
    {
        SqlitePrefsStore store(File());
        store.SetInt("k", 1);
        store.SetString("s", "old");
        ASSERT_TRUE(store.Save());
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
    EXPECT_FALSE(fs::exists(File()));

    const std::string saved = WriteGoodStore(File(), 10);
    {
        SqlitePrefsStore store(File());
        store.SetInt("Coins", 99);
        store.SetString("Unsaved", "x");
        store.DeleteAll();
        store.SetInt("Other", 5);
    }
    EXPECT_EQ(ReadBytes(File()), saved);
    const SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Coins"), 10);
    EXPECT_FALSE(reopened.HasKey("Unsaved"));
    EXPECT_FALSE(reopened.HasKey("Other"));
}

TEST_F(SqlitePrefsStoreTest, AnEmptyFileIsAFreshStoreNotDamage) {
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

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

void WriteForeignDatabase(const fs::path& file) {
    SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE scores (player TEXT, points INTEGER)");
    db.exec("INSERT INTO scores VALUES ('ann', 3)");
}

void WriteStoreWithRow(const fs::path& file, const char* insert) {
    {
        SqlitePrefsStore store(file);
        store.SetInt("Coins", 5);
        ASSERT_TRUE(store.Save());
    }
    SQLite::Database db(file, SQLite::OPEN_READWRITE);
    db.exec(insert);
}

// The table still reads, but its key index names another key.
void WriteStoreWithBrokenIndex(const fs::path& file) {
    {
        SqlitePrefsStore store(file);
        store.SetInt("Coins", 5);
        ASSERT_TRUE(store.Save());
    }
    int64_t page = 0;
    int64_t pageSize = 0;
    {
        SQLite::Database db(file, SQLite::OPEN_READONLY);
        page = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'").getInt64();
        pageSize = db.execAndGet("PRAGMA page_size").getInt64();
    }
    std::string bytes = ReadBytes(file);
    const auto at = bytes.find("Coins", static_cast<size_t>((page - 1) * pageSize));
    ASSERT_NE(at, std::string::npos);
    ASSERT_LT(at, static_cast<size_t>(page * pageSize));
    bytes[at + 4] = 'z';
    WriteBytes(file, bytes);
}

const DamageCase DAMAGE_CASES[] = {
    {"garbage bytes", [](const fs::path& f) { WriteBytes(f, std::string("\x01\x02 definitely not a database \xff\xfe", 32)); }},
    {"sqlite header then garbage",
     [](const fs::path& f) { WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')); }},
    {"another schema", WriteForeignDatabase},
    {"unknown schema version",
     [](const fs::path& f) {
         WriteStoreWithRow(f, "PRAGMA user_version = 7");
     }},
    {"prefs table with other columns",
     [](const fs::path& f) {
         SQLite::Database db(f, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         db.exec("CREATE TABLE prefs (name TEXT, data BLOB)");
         db.exec("PRAGMA user_version = 1");
     }},
    {"row of unknown type", [](const fs::path& f) { WriteStoreWithRow(f, "INSERT INTO prefs VALUES ('x', 9, 1)"); }},
    {"int row holding text", [](const fs::path& f) { WriteStoreWithRow(f, "INSERT INTO prefs VALUES ('x', 1, 'one')"); }},
    {"int row out of range",
     [](const fs::path& f) { WriteStoreWithRow(f, "INSERT INTO prefs VALUES ('x', 1, 4294967296)"); }},
    {"float row out of range", [](const fs::path& f) { WriteStoreWithRow(f, "INSERT INTO prefs VALUES ('x', 2, 1e300)"); }},
    {"string row holding a blob",
     [](const fs::path& f) { WriteStoreWithRow(f, "INSERT INTO prefs VALUES ('x', 3, x'00ff')"); }},
    {"broken key index", WriteStoreWithBrokenIndex},
    {"truncated store",
     [](const fs::path& f) {
         {
             SqlitePrefsStore store(f);
             for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
             ASSERT_TRUE(store.Save());
         }
         const std::string bytes = ReadBytes(f);
         WriteBytes(f, bytes.substr(0, bytes.size() / 2));
     }},
};

class DamagedStoreTest : public SqlitePrefsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsMovedAsideWithItsBytesLoggedAndTheStoreStartsEmpty) {
    GetParam().write(File());
    if (HasFatalFailure()) return;
    const std::string original = ReadBytes(File());

    LogCapture log;
    SqlitePrefsStore store(File());

    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_FALSE(store.HasKey("key0"));
    const auto moved = MovedAsideFiles(Dir());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].parent_path(), File().parent_path());
    ASSERT_TRUE(store.MovedAsidePath().has_value());
    EXPECT_EQ(*store.MovedAsidePath(), moved[0]);
    EXPECT_EQ(ReadBytes(moved[0]), original);
    EXPECT_FALSE(fs::exists(File()));

    ASSERT_EQ(log.Entries().size(), 1u);
    const auto& line = log.Entries()[0];
    EXPECT_NE(line.level, LogLevel::Info);
    EXPECT_NE(line.message.find(File().string()), std::string::npos) << line.message;
    EXPECT_NE(line.message.find(moved[0].string()), std::string::npos) << line.message;

    // The fresh store saves to the old path and reads back cleanly.
    store.SetInt("Coins", 3);
    ASSERT_TRUE(store.Save());
    log.Clear();
    EXPECT_EQ(SqlitePrefsStore(File()).GetInt("Coins"), 3);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(ReadBytes(moved[0]), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest, ::testing::ValuesIn(DAMAGE_CASES),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(SqlitePrefsStoreTest, TwoDamagedOpensKeepBothMovedAsideFiles) {
    WriteBytes(File(), "first damaged file");
    { SqlitePrefsStore store(File()); }
    WriteBytes(File(), "second damaged file");
    { SqlitePrefsStore store(File()); }

    const auto moved = MovedAsideFiles(Dir());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{ReadBytes(moved[0]), ReadBytes(moved[1])};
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
    EXPECT_FALSE(store.CanSave());
    EXPECT_FALSE(store.MovedAsidePath().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));

    store.SetInt("Coins", 1);
    log.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadBytes(file), garbage);
}

TEST_F(SqlitePrefsStoreTest, ALockedFileIsNotTakenForDamage) {
    const std::string saved = WriteGoodStore(File(), 10);
    {
        SQLite::Database other(File(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");

        LogCapture log;
        SqlitePrefsStore store(File());
        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(MovedAsideFiles(Dir()).empty());
        EXPECT_FALSE(store.Save());
        other.exec("ROLLBACK");
        EXPECT_FALSE(store.Save());  // still unread, so still not ours to overwrite
    }
    EXPECT_EQ(ReadBytes(File()), saved);
    EXPECT_EQ(SqlitePrefsStore(File()).GetInt("Coins"), 10);
}

// ---- failed saves ----

TEST_F(SqlitePrefsStoreTest, ASaveThatFailsPartWayLeavesTheOldContents) {
    WriteGoodStore(File(), 10);
    {
        // Make the insert of one key fail after the table was already cleared and others written.
        SQLite::Database db(File(), SQLite::OPEN_READWRITE);
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'm' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    LogCapture log;
    SqlitePrefsStore store(File());
    ASSERT_EQ(store.GetInt("Coins"), 10);
    store.SetInt("Coins", 20);
    store.SetInt("a", 1);
    store.SetInt("m", 2);
    store.SetInt("z", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));

    const SqlitePrefsStore reopened(File());
    EXPECT_EQ(reopened.GetInt("Coins"), 10);
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("z"));
}

TEST_F(SqlitePrefsStoreTest, SaveWhileAnotherWriterHoldsTheFileFailsAndKeepsTheOldContents) {
    const std::string saved = WriteGoodStore(File(), 10);
    SqlitePrefsStore store(File());
    store.SetInt("Coins", 20);

    SQLite::Database other(File(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    other.exec("ROLLBACK");

    EXPECT_EQ(ReadBytes(File()), saved);
    EXPECT_TRUE(store.Save());  // the values are still in memory for the next try
    EXPECT_EQ(SqlitePrefsStore(File()).GetInt("Coins"), 20);
}

TEST_F(SqlitePrefsStoreTest, SaveIntoAFileInsteadOfAFolderFailsAndLogs) {
    WriteBytes(Dir() / "not-a-folder", "x");
    const fs::path file = Dir() / "not-a-folder" / "prefs.db";
    LogCapture log;
    SqlitePrefsStore store(file);
    store.SetInt("Coins", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
}

TEST_F(SqlitePrefsStoreTest, SaveIntoAReadOnlyFolderFailsAndLogs) {
    const fs::path folder = Dir() / "locked";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = std::ofstream(folder / "probe").good();
    if (writable) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "folder permissions do not bind this user (root?)";
    }
    LogCapture log;
    SqlitePrefsStore store(folder / "prefs.db");
    store.SetInt("Coins", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / "prefs.db").string()));
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(SqlitePrefsStoreTest, SaveToAMissingFolderFailsAndLogs) {
    const fs::path file = Dir() / "no-such-folder" / "prefs.db";
    LogCapture log;
    SqlitePrefsStore store(file);
    EXPECT_TRUE(log.Entries().empty());  // a missing file is a first run
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

} // namespace
