/*
 * Runs the installer of the local database copy on real SQLite files in a temporary folder and
 * compares its reported outcome with what is on disk afterwards. A test prepares the target, hands
 * Install a source that yields the package, then reads the version rows, the marker tables and the
 * captured log. Rows and tables together tell the paths apart: Packaged with 50 is the package as
 * it came, Packaged with 52 a stamped renewal, Local with 52 or more a copy that was kept. A log
 * capture has to exist before Install runs, or its messages are missed.
 */
#include "game/data/database/LocalDatabaseInstaller.h"

#include "engine/core/Log.h"
#include "engine/resources/TextAsset.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Zorvex::Project;
using namespace DataTestSupport;
using Outcome = LocalDatabaseInstaller::Outcome;

namespace {

// Short, so that a test meeting a lock does not wait the game's two seconds.
constexpr int BUSY_TIMEOUT_MS = 50;

// A package whose own version row (50) differs from the one the installer stamps, so a copy made
// as-is and a stamped copy can be told apart; its table "Packaged" marks it.
std::vector<uint8_t> MakePackage(const TestSupport::TempDir& dir, bool withVersionTable = true) {
    // The two variants have their own file names, so both fit in one folder. Making the same
    // variant twice in one folder would fail, because CREATE TABLE would run on a file that
    // already has the table.
    const fs::path file = dir / (withVersionTable ? "package.db3" : "package-unversioned.db3");
    Execute(file, std::string(withVersionTable ? "CREATE TABLE AppVersion (version INTEGER PRIMARY KEY);"
                                                 "INSERT INTO AppVersion VALUES (50);"
                                               : "") +
                      "CREATE TABLE Packaged (x INTEGER);");
    return ReadBytes(file);
}

LocalDatabaseInstaller::PackageSource SourceOf(const std::vector<uint8_t>& bytes) {
    // The lambda holds its own copy of the bytes, so the source stays usable after the vector
    // passed in is gone, as happens with the temporary in Install below.
    return [bytes] { return std::make_shared<const Engine::TextAsset>("Data/app_data", bytes); };
}

// An existing local copy with the given version rows and the table "Local" that marks it.
void MakeLocalCopy(const fs::path& target, const std::vector<std::string>& versions) {
    // The primary key refuses duplicate versions. The texts go into the SQL unquoted, so they
    // become integer literals, which SQLite stores in up to 64 bits; that is how a value beyond 32
    // bits gets into the table.
    std::string sql = "CREATE TABLE AppVersion (version INTEGER PRIMARY KEY); CREATE TABLE Local (x INTEGER);";
    for (const std::string& version : versions) sql += "INSERT INTO AppVersion VALUES (" + version + ");";
    Execute(target, sql);
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    // Appends to the file name itself, where the / operator would start a new path component:
    // app_data.db3 becomes app_data.db3-journal, the name under which SQLite looks for the
    // rollback journal.
    result += suffix;
    return result;
}

LocalDatabaseInstaller::Result Install(const fs::path& target, const TestSupport::TempDir& dir) {
    return LocalDatabaseInstaller::Install(target, SourceOf(MakePackage(dir)), BUSY_TIMEOUT_MS);
}

struct ReadableCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;  // none: no file at all
    Outcome outcome;
    // Empty would mean a table without rows; 50 shows the package's own row and 52 the stamped
    // one.
    std::vector<int> versionsAfter;
    // Whether the table Local must still be there; the test expects Packaged to be present exactly
    // when this is false.
    bool localKept;
};

// A table whose last pages are overwritten: everything the installer reads still reads, only a
// check of the whole file sees the damage.
void MakeCopyWithABrokenTable(const fs::path& target) {
    // Version 52 would be kept if the file were whole, so the damage alone decides the outcome.
    MakeLocalCopy(target, {"52"});
    // Forty rows of 3000 random bytes add about 120000 bytes behind the small tables made before,
    // so the file's tail belongs to Filler and not to the version table.
    Execute(target, "CREATE TABLE Filler (pad BLOB);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                    "INSERT INTO Filler SELECT randomblob(3000) FROM n;");
    std::vector<uint8_t> bytes = ReadBytes(target);
    // Guards the subtraction below and keeps the 8192 overwritten bytes well away from the first
    // pages. A failing ASSERT in a helper leaves just the helper; the calling test goes on.
    ASSERT_GT(bytes.size(), 20000u);
    for (size_t i = bytes.size() - 8192; i < bytes.size(); ++i) bytes[i] = 0xA5;
    WriteBytes(target, bytes);
}

struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    const char* reason;  // a fragment of why
};

} // namespace

TEST(LocalDatabaseInstaller, ReadableFilesAreKeptRenewedOrCopiedAsThePackageSays) {
    const auto local = [](std::vector<std::string> versions) {
        return [versions](const fs::path& target) { MakeLocalCopy(target, versions); };
    };
    // The numbers sit around the limit of 52: 51 is replaced, 52 and 53 are kept, and 2147483647
    // is the largest value of a 32-bit int. A missing or empty file counts as no copy at all and
    // gets the package unstamped, while a readable table without a row counts as old and is
    // renewed with 52.
    const std::vector<ReadableCase> cases = {
        {"missing", nullptr, Outcome::Copied, {50}, false},
        {"empty file", [](const fs::path& t) { WriteText(t, ""); }, Outcome::Copied, {50}, false},
        {"no version row", local({}), Outcome::Replaced, {52}, false},
        {"version 51", local({"51"}), Outcome::Replaced, {52}, false},
        {"version -7", local({"-7"}), Outcome::Replaced, {52}, false},
        {"version 52", local({"52"}), Outcome::Kept, {52}, true},
        {"version 53", local({"53"}), Outcome::Kept, {53}, true},
        {"version 2147483647", local({"2147483647"}), Outcome::Kept, {2147483647}, true},
    };
    for (const ReadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        const TestSupport::TempDir dir;
        const fs::path target = dir / "app_data.db3";
        if (c.prepare) c.prepare(target);

        const auto result = Install(target, dir);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_FALSE(result.movedTo);
        EXPECT_EQ(VersionRows(target), c.versionsAfter);
        EXPECT_EQ(HasTable(target, "Local"), c.localKept);
        EXPECT_EQ(HasTable(target, "Packaged"), !c.localKept);
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_FALSE(entry.path().extension() == ".tmp") << "left behind: " << entry.path();
        EXPECT_FALSE(fs::exists(WithSuffix(target, ".damaged-1")));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    }
}

TEST(LocalDatabaseInstaller, DamagedFilesAreMovedAsideWithTheirJournalThenThePackageIsCopied) {
    const std::vector<DamagedCase> cases = {
        {"not a database", [](const fs::path& t) { WriteText(t, "this is not a database, only some text"); }, "not a database"},
        {"no version table", [](const fs::path& t) { Execute(t, "CREATE TABLE Local (x INTEGER);"); }, "no AppVersion table"},
        {"no version column", [](const fs::path& t) { Execute(t, "CREATE TABLE AppVersion (v INTEGER);"); }, "version"},
        {"version as text",
         [](const fs::path& t) { Execute(t, "CREATE TABLE AppVersion (version INTEGER); INSERT INTO AppVersion VALUES ('fifty-two');"); },
         "is not a whole number"},
        // Read in 32 bits, 4294967348 would be 52 and the copy kept.
        {"version beyond 32 bits", [](const fs::path& t) { MakeLocalCopy(t, {"4294967348"}); }, "does not fit 32 bits"},
        {"failing the quick check", MakeCopyWithABrokenTable, "quick check"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        const TestSupport::TempDir dir;
        const fs::path target = dir / "app_data.db3";
        c.prepare(target);
        // Taken before Install, so that the file set aside can be compared with it byte for byte.
        const std::vector<uint8_t> damaged = ReadBytes(target);
        // Zero first: SQLite takes it for a journal of nothing to play back and leaves it there.
        const std::string journal("\0 the damaged file's own journal", 32);
        // The journal text is built with an explicit length because its leading zero byte would
        // end a plain C string: one zero and 31 characters make 32.
        WriteText(WithSuffix(target, "-journal"), journal);
        // Occupies the first number, so the installer has to go on to .damaged-2 and must leave
        // this file as it is.
        WriteText(WithSuffix(target, ".damaged-1"), "set aside at an earlier start");

        const auto result = Install(target, dir);
        EXPECT_EQ(result.outcome, Outcome::SetAside);
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
        const fs::path aside = WithSuffix(target, ".damaged-2");
        EXPECT_EQ(result.movedTo, std::optional<fs::path>(aside));
        EXPECT_EQ(ReadBytes(aside), damaged);
        EXPECT_EQ(ReadText(WithSuffix(aside, "-journal")), journal) << "it went with its file";
        EXPECT_FALSE(fs::exists(WithSuffix(target, "-journal")));
        EXPECT_EQ(ReadText(WithSuffix(target, ".damaged-1")), "set aside at an earlier start") << "never replaced";
        EXPECT_TRUE(HasTable(target, "Packaged"));
        // Unlike the renewal of an old copy, which ends with 52, this path keeps the package's own
        // 50.
        EXPECT_EQ(VersionRows(target), std::vector<int>{50}) << "written as packaged";
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "is damaged"));
    }
}

TEST(LocalDatabaseInstaller, AFileLockedByAnotherConnectionIsLeftAlone) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    // Version 51 would be replaced if it could be read, so an untouched file shows that the lock
    // stopped the installer.
    MakeLocalCopy(target, {"51"});
    SQLite::Database other(target.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    // The first write inside the transaction creates the journal file, which the check after
    // Install expects to find.
    other.exec("INSERT INTO Local VALUES (7)");

    const auto result = Install(target, dir);
    EXPECT_EQ(result.outcome, Outcome::LeftAlone);
    EXPECT_TRUE(fs::exists(WithSuffix(target, "-journal"))) << "the other connection's journal stays";
    // Has to come before the rows are read: until the commit the exclusive lock keeps other
    // connections out.
    other.exec("COMMIT");
    EXPECT_EQ(VersionRows(target), std::vector<int>{51}) << "not renewed although old: it could not be read";
    EXPECT_TRUE(HasTable(target, "Local"));
    EXPECT_FALSE(fs::exists(WithSuffix(target, ".damaged-1")));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be read"));
}

TEST(LocalDatabaseInstaller, SomethingThatIsNoFileIsLeftAlone) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    // A directory under the file's name can be neither read as a database nor taken for a missing
    // file.
    fs::create_directories(target);
    EXPECT_EQ(Install(target, dir).outcome, Outcome::LeftAlone);
    EXPECT_TRUE(fs::is_directory(target));
}

// A crash in the middle of a write leaves the file with a journal; opened read-write, SQLite
// rolls it back and the copy is as good as before the write.
TEST(LocalDatabaseInstaller, ACopyWithAJournalLeftByACrashIsRolledBackAndKept) {
    const TestSupport::TempDir dir;
    const fs::path source = dir / "running.db3";
    const fs::path target = dir / "app_data.db3";
    MakeLocalCopy(source, {"52"});
    // This single committed row with x = 1 is the state the rollback has to bring back.
    Execute(source, "INSERT INTO Local VALUES (1)");
    const uintmax_t sizeBefore = fs::file_size(source);
    {
        SQLite::Database running(source.string(), SQLite::OPEN_READWRITE);
        // A cache of one page forces SQLite to write changed pages into the file while the
        // transaction is still open, after the journal has received the old contents.
        running.exec("PRAGMA cache_size = 1");
        running.exec("BEGIN");
        running.exec("UPDATE Local SET x = 2");
        // More than the cache holds, so changed pages reach the file before the commit.
        running.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                     "INSERT INTO Local SELECT 3 FROM n");
        running.exec("CREATE TABLE Spill (pad BLOB)");
        running.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                     "INSERT INTO Spill SELECT randomblob(2000) FROM n");
        // Both files are copied in mid-transaction, and the journal takes the target's name
        // because SQLite finds it by name. The ROLLBACK afterwards repairs just the source; the
        // pair at the target stays as a crash would leave it.
        fs::copy_file(source, target);
        fs::copy_file(WithSuffix(source, "-journal"), WithSuffix(target, "-journal"));
        running.exec("ROLLBACK");
    }
    ASSERT_GT(fs::file_size(target), sizeBefore) << "the crashed copy holds half-written pages";
    ASSERT_GT(fs::file_size(WithSuffix(target, "-journal")), 0u);

    Engine::LogCapture log;
    EXPECT_EQ(Install(target, dir).outcome, Outcome::Kept);
    EXPECT_FALSE(fs::exists(WithSuffix(target, "-journal"))) << "played back by SQLite";
    SQLite::Database db(target.string(), SQLite::OPEN_READONLY);
    // Neither the update to 2 nor the 300 added rows of 3 may survive; any of them would show in
    // the joined text.
    EXPECT_EQ(db.execAndGet("SELECT group_concat(x) FROM Local").getString(), "1");
    EXPECT_FALSE(db.tableExists("Spill"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(LocalDatabaseInstaller, AsksForThePackageOnlyWhenItWritesAndAtMostOnce) {
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    MakeLocalCopy(target, {"52"});
    int asked = 0;
    const auto bytes = MakePackage(dir);
    // Captures by reference, so both installs below add to the same counter: it stays 0 while
    // version 52 is kept and reaches 1 when version 40 is replaced.
    const auto counting = [&] {
        ++asked;
        return std::make_shared<const Engine::TextAsset>("Data/app_data", bytes);
    };
    EXPECT_EQ(LocalDatabaseInstaller::Install(target, counting).outcome, Outcome::Kept);
    EXPECT_EQ(asked, 0);

    MakeLocalCopy(dir / "old.db3", {"40"});
    EXPECT_EQ(LocalDatabaseInstaller::Install(dir / "old.db3", counting).outcome, Outcome::Replaced);
    EXPECT_EQ(asked, 1);
}

TEST(LocalDatabaseInstaller, WithoutAPackageOldAndDamagedCopiesStayAndNoFileIsMade) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path old = dir / "old.db3";
    MakeLocalCopy(old, {"51"});
    // A source that yields null stands for a package that cannot be had.
    const auto none = [] { return std::shared_ptr<const Engine::TextAsset>(); };

    EXPECT_EQ(LocalDatabaseInstaller::Install(old, none).outcome, Outcome::Failed);
    EXPECT_EQ(VersionRows(old), std::vector<int>{51});
    EXPECT_TRUE(HasTable(old, "Local"));

    WriteText(dir / "damaged.db3", "not a database, and nothing to put in its place");
    EXPECT_EQ(LocalDatabaseInstaller::Install(dir / "damaged.db3", none).outcome, Outcome::Failed);
    EXPECT_TRUE(fs::exists(dir / "damaged.db3"));
    // The damaged file keeps its place and name: without a package to follow it, nothing is moved
    // aside.
    EXPECT_FALSE(fs::exists(dir / "damaged.db3.damaged-1"));

    EXPECT_EQ(LocalDatabaseInstaller::Install(dir / "new.db3", none).outcome, Outcome::Failed);
    EXPECT_FALSE(fs::exists(dir / "new.db3"));
    // One total for the old, the damaged and the missing file, each of which ended as Failed.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}

TEST(LocalDatabaseInstaller, APackageThatCannotTakeTheVersionRowIsCopiedAsItIs) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    MakeLocalCopy(target, {"51"});

    // The outcome is Copied, not Replaced, although a version 51 copy was there: Replaced stands
    // for a stamped copy, and this package has no AppVersion table to stamp. The table is not
    // created for it either.
    EXPECT_EQ(LocalDatabaseInstaller::Install(target, SourceOf(MakePackage(dir, false))).outcome, Outcome::Copied);
    EXPECT_TRUE(HasTable(target, "Packaged"));
    EXPECT_FALSE(HasTable(target, "AppVersion"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "version row"));
}

TEST(LocalDatabaseInstaller, AJournalBesideAnOldCopyDoesNotReachTheNewOne) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    MakeLocalCopy(target, {"51"});
    // SQLite looks for a write-ahead log under this name when it opens the database, so a leftover
    // would lie beside a new file it does not belong to.
    WriteText(WithSuffix(target, "-wal"), "left beside the old copy");

    EXPECT_EQ(Install(target, dir).outcome, Outcome::Replaced);
    EXPECT_FALSE(fs::exists(WithSuffix(target, "-wal")));
    EXPECT_EQ(VersionRows(target), std::vector<int>{52});
    EXPECT_TRUE(HasTable(target, "Packaged"));
}
