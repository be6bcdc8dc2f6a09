/*
 * Tests how the installer decides between keeping the local database and renewing it from the
 * package, and what is on disk afterwards. Each test prepares files in a temporary directory,
 * calls Install with a function that supplies the package, and then checks the outcome, the
 * version rows and the marker tables. "Local" shows that the old copy survived, "Packaged" that
 * the new one took its place.
 */
#include "game/data/LocalDatabaseInstaller.h"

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

// A package whose own version row (50) differs from the one the installer stamps, so a copy made
// as-is and a stamped copy can be told apart; its table "Packaged" marks it.
std::vector<uint8_t> MakePackage(const TestSupport::TempDir& dir, bool withVersionTable = true) {
    // Each kind of package has its own file name, so both fit into one directory. Making the same
    // kind twice in one directory would throw, because its tables already exist.
    const fs::path file = dir / (withVersionTable ? "package.db3" : "package-unversioned.db3");
    Execute(file, std::string(withVersionTable ? "CREATE TABLE AppVersion (version INTEGER PRIMARY KEY);"
                                                 "INSERT INTO AppVersion VALUES (50);"
                                               : "") +
                      "CREATE TABLE Packaged (x INTEGER);");
    return ReadBytes(file);
}

LocalDatabaseInstaller::PackageSource SourceOf(const std::vector<uint8_t>& bytes) {
    // The function keeps its own copy of the bytes, so it stays valid after the vector passed in,
    // often a temporary, is gone.
    return [bytes] { return std::make_shared<const Engine::TextAsset>("Data/app_data", bytes); };
}

// An existing local copy with the given version rows and the table "Local" that marks it.
void MakeLocalCopy(const fs::path& target, const std::vector<int>& versions) {
    std::string sql = "CREATE TABLE AppVersion (version INTEGER PRIMARY KEY); CREATE TABLE Local (x INTEGER);";
    // An empty list leaves the version table without rows, which is a different case from having
    // no table. The column is the primary key, so a repeated version would throw.
    for (const int version : versions) sql += "INSERT INTO AppVersion VALUES (" + std::to_string(version) + ");";
    Execute(target, sql);
}

struct InstallCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;  // none: no file at all
    Outcome outcome;
    std::vector<int> versionsAfter;
    bool localKept;
};

} // namespace

TEST(LocalDatabaseInstaller, RenewsMissingUnreadableAndOldCopiesAndKeepsCurrentOnes) {
    const auto local = [](std::vector<int> versions) {
        return [versions](const fs::path& target) { MakeLocalCopy(target, versions); };
    };
    // The first four copies give no version to read, so the package is copied as it is and keeps
    // its 50. The next three can be read but hold no row or one below 52, so they are replaced and
    // the new copy is stamped 52. From 52 upwards the local copy stays, and a higher version such
    // as 53 is not lowered.
    const std::vector<InstallCase> cases = {
        {"missing", nullptr, Outcome::Copied, {50}, false},
        {"garbage", [](const fs::path& t) { WriteText(t, "this is not a database, only text"); }, Outcome::Copied, {50}, false},
        {"empty file", [](const fs::path& t) { WriteText(t, ""); }, Outcome::Copied, {50}, false},
        {"no version table", [](const fs::path& t) { Execute(t, "CREATE TABLE Local (x INTEGER);"); }, Outcome::Copied, {50}, false},
        {"no version row", local({}), Outcome::Replaced, {52}, false},
        {"version 51", local({51}), Outcome::Replaced, {52}, false},
        {"version -7", local({-7}), Outcome::Replaced, {52}, false},
        {"version 52", local({52}), Outcome::Kept, {52}, true},
        {"version 53", local({53}), Outcome::Kept, {53}, true},
    };
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        const TestSupport::TempDir dir;
        const fs::path target = dir / "app_data.db3";
        // The "missing" case has no function here, and calling an empty std::function would throw.
        if (c.prepare) c.prepare(target);

        EXPECT_EQ(LocalDatabaseInstaller::Install(target, SourceOf(MakePackage(dir))), c.outcome);

        EXPECT_EQ(VersionRows(target), c.versionsAfter);
        EXPECT_EQ(HasTable(target, "Local"), c.localKept);
        EXPECT_EQ(HasTable(target, "Packaged"), !c.localKept);
        // The package file lies in the same directory, so the check looks for leftover temporary
        // files by extension and does not expect the target to be alone.
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_FALSE(entry.path().extension() == ".tmp") << "left behind: " << entry.path();
    }
}

TEST(LocalDatabaseInstaller, AsksForThePackageOnlyWhenItWritesAndAtMostOnce) {
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    MakeLocalCopy(target, {52});
    int asked = 0;
    const auto bytes = MakePackage(dir);
    const auto counting = [&] {
        ++asked;
        return std::make_shared<const Engine::TextAsset>("Data/app_data", bytes);
    };
    EXPECT_EQ(LocalDatabaseInstaller::Install(target, counting), Outcome::Kept);
    // A current copy is settled by its version alone, without loading the package.
    EXPECT_EQ(asked, 0);

    MakeLocalCopy(dir / "old.db3", {40});
    EXPECT_EQ(LocalDatabaseInstaller::Install(dir / "old.db3", counting), Outcome::Replaced);
    // The counter started this install at 0, so one renewal fetches the package exactly once.
    EXPECT_EQ(asked, 1);
}

TEST(LocalDatabaseInstaller, WithoutAPackageAnOldCopyStaysAndNoFileIsMade) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path old = dir / "old.db3";
    MakeLocalCopy(old, {51});
    const auto none = [] { return std::shared_ptr<const Engine::TextAsset>(); };

    // The copy is due for renewal at version 51, but with nothing to replace it the old file has
    // to remain as it was, rows and tables included.
    EXPECT_EQ(LocalDatabaseInstaller::Install(old, none), Outcome::Failed);
    EXPECT_EQ(VersionRows(old), std::vector<int>{51});
    EXPECT_TRUE(HasTable(old, "Local"));

    EXPECT_EQ(LocalDatabaseInstaller::Install(dir / "new.db3", none), Outcome::Failed);
    EXPECT_FALSE(fs::exists(dir / "new.db3"));
    // One error for each of the two failed installs.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST(LocalDatabaseInstaller, APackageThatCannotTakeTheVersionRowIsCopiedAsItIs) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    MakeLocalCopy(target, {51});

    // Version 51 would normally end in Replaced with a stamped 52. This package has no AppVersion
    // table to take the row, so the outcome is Copied, the new content still wins, and a warning
    // tells of the missing stamp.
    EXPECT_EQ(LocalDatabaseInstaller::Install(target, SourceOf(MakePackage(dir, false))), Outcome::Copied);
    EXPECT_TRUE(HasTable(target, "Packaged"));
    EXPECT_FALSE(HasTable(target, "AppVersion"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "version row"));
}

TEST(LocalDatabaseInstaller, AJournalOfTheOldCopyIsNotPlayedIntoTheNewOne) {
    Engine::LogCapture log;
    const TestSupport::TempDir dir;
    const fs::path target = dir / "app_data.db3";
    MakeLocalCopy(target, {51});
    // SQLite looks for a rollback journal under the full database name plus "-journal", here
    // app_data.db3-journal. The suffix is therefore appended to the file name with += and not
    // joined as a path part. Left in place, the journal would belong by name to the new copy.
    fs::path journal = target;
    journal += "-journal";
    WriteText(journal, "left over from a crash");

    // A copy with a journal waiting to be played back cannot be read without writing to it.
    EXPECT_EQ(LocalDatabaseInstaller::Install(target, SourceOf(MakePackage(dir))), Outcome::Copied);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(VersionRows(target), std::vector<int>{50});
    EXPECT_TRUE(HasTable(target, "Packaged"));
}

TEST(LocalDatabaseInstaller, ReadVersionGivesTheFirstRowOrNoneAndThrowsForNonDatabases) {
    const TestSupport::TempDir dir;
    // The version is an integer primary key, so the rows are read in ascending order and 52 comes
    // before 60.
    MakeLocalCopy(dir / "two.db3", {52, 60});
    EXPECT_EQ(LocalDatabaseInstaller::ReadVersion(dir / "two.db3"), std::optional<int32_t>(52));
    MakeLocalCopy(dir / "none.db3", {});
    // A readable database without a row gives nullopt, while a file that is no database throws.
    // The install cases above show the same split: the first ends in Replaced, the second in
    // Copied.
    EXPECT_EQ(LocalDatabaseInstaller::ReadVersion(dir / "none.db3"), std::nullopt);
    WriteText(dir / "text.db3", "plain text, long enough to be looked at as a database header");
    EXPECT_ANY_THROW(LocalDatabaseInstaller::ReadVersion(dir / "text.db3"));
}
