/*
 * Checks where the game keeps its data, and whether that folder may be used. The path comes from
 * the first source that is set: an explicit call, the game's own variable, XDG_DATA_HOME, then
 * HOME. Asking for the path creates the folder and logs a failure, whereas
 * CheckPersistentDataFolder returns a verdict with a reason and leaves the log alone. A refused
 * folder yields an empty path, with no fallback to another source. The tests change environment
 * variables of the whole process, so the values must be in place before the path is first asked
 * for.
 */
#include "engine/platform/Application.h"
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/core/Log.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

using EnvironmentGuard = TestSupport::ScopedEnvironment;

// Gives the application a recording URL opener, so these tests do not depend on a real one.
Application MakeApp() { return Application(std::make_unique<RecordingUrlOpener>()); }

// Values are relative to the test's temporary folder; none means unset.
struct PathCase {
    const char* name;
    // No value and an empty one are different inputs: the first leaves a variable unset, the
    // second sets it to nothing.
    std::optional<std::string> explicitPath, dataDir, xdg, home;
    std::string expected;  // relative to the temporary folder
    DataPathSource source;
};

class DataPathPrecedenceTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPathPrecedenceTest, PicksTheFirstThatIsSet) {
    const PathCase& c = GetParam();
    const TestSupport::TempDir tmp;
    const EnvironmentGuard guard{Application::DataDirVariable, "XDG_DATA_HOME", "HOME"};
    // Turns "xdg" into a path inside the temporary folder. Unset and empty values pass through
    // unchanged; joining an empty one to the folder would turn it into a real path and lose the
    // case.
    const auto inTemp = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
        if (!v || v->empty()) return v;
        return (tmp / *v).string();
    };
    EnvironmentGuard::Set(Application::DataDirVariable, inTemp(c.dataDir));
    // A relative XDG_DATA_HOME is tested as written.
    EnvironmentGuard::Set("XDG_DATA_HOME", c.xdg && c.xdg->starts_with("relative") ? c.xdg : inTemp(c.xdg));
    EnvironmentGuard::Set("HOME", inTemp(c.home));

    LogCapture log;
    Application app(std::make_unique<RecordingUrlOpener>());
    if (c.explicitPath) app.SetPersistentDataPath(tmp / *c.explicitPath);
    const fs::path expected = tmp / c.expected;
    // Must come before the first PersistentDataPath call, because that call creates the folder.
    EXPECT_FALSE(fs::exists(expected)) << "nothing is created before first use";

    EXPECT_EQ(app.PersistentDataPath(), expected);
    EXPECT_EQ(app.PersistentDataPathSource(), c.source);
    // All missing levels have to be created, as in home/.local/share/korvo-football, where only
    // the temporary folder exists beforehand.
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The first row sets all four sources, and the next three drop the leading one each time, so every
// row shows which source takes over. The last two rows show values that are set but passed over.
INSTANTIATE_TEST_SUITE_P(
    Application, DataPathPrecedenceTest,
    ::testing::Values(
        PathCase{"ExplicitFirst", "explicit/data", "env", "xdg", "home", "explicit/data", DataPathSource::Explicit},
        PathCase{"ThenTheVariable", std::nullopt, "env/nested", "xdg", "home", "env/nested", DataPathSource::Environment},
        PathCase{"ThenXdgDataHome", std::nullopt, std::nullopt, "xdg", "home", "xdg/korvo-football", DataPathSource::XdgDataHome},
        PathCase{"ThenHome", std::nullopt, std::nullopt, std::nullopt, "home", "home/.local/share/korvo-football",
                 DataPathSource::Home},
        PathCase{"EmptyValuesAreSkipped", std::nullopt, "", "", "home", "home/.local/share/korvo-football", DataPathSource::Home},
        PathCase{"RelativeXdgIsIgnored", std::nullopt, std::nullopt, "relative/xdg", "home",
                 "home/.local/share/korvo-football", DataPathSource::Home}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PersistentDataPath, AFolderThatCannotBeMadeIsLoggedAndTriedAgain) {
    const TestSupport::TempDir tmp;
    const fs::path blocker = tmp / "blocker";
    // A plain file takes the place of the parent folder, so creating "data" beneath it must fail
    // for any user, root included.
    std::ofstream(blocker) << "a file where a folder should go";
    LogCapture log;
    auto app = MakeApp();
    app.SetPersistentDataPath(blocker / "data");

    // The path is returned even though the folder could not be made, so a non-empty result does
    // not prove that the folder exists.
    EXPECT_EQ(app.PersistentDataPath(), blocker / "data");
    EXPECT_EQ(app.PersistentDataPath(), blocker / "data");
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the same reason is logged once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, (blocker / "data").string()));

    // With the blocker gone the next call must try again; a remembered failure would leave the
    // folder missing.
    fs::remove(blocker);
    EXPECT_EQ(app.PersistentDataPath(), blocker / "data");
    EXPECT_TRUE(fs::is_directory(blocker / "data"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "created on the retry";
}

TEST(PersistentDataPath, SettingAPathAfterUseMovesTheFolder) {
    const TestSupport::TempDir tmp;
    auto app = MakeApp();
    app.SetPersistentDataPath(tmp / "first");
    EXPECT_EQ(app.PersistentDataPath(), tmp / "first");
    // The first folder was already created and returned, so the new path has to replace a result
    // that is in use.
    app.SetPersistentDataPath(tmp / "second");
    EXPECT_EQ(app.PersistentDataPath(), tmp / "second");
    EXPECT_TRUE(fs::is_directory(tmp / "second"));
}

// Returns the permission bits together with the set-user, set-group and sticky bits, so comparing
// with 0700 also rules those out. A path that cannot be read gives 0, which never equals 0700.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Lists the direct entries only, in whatever order the system returns them. It throws when the
// folder does not exist, so callers make sure of that first.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// Who must run a case for it to mean anything; the test skips it for everybody else.
enum class Needs { Anyone, Root, NotRoot };

// The data folder is tmp/"data"; `setUp` puts something there (or not).
struct FolderCase {
    const char* name;
    std::function<void(const fs::path& data)> setUp;
    DataFolderVerdict verdict;
    // A part of the expected reason, not the full text, so the wording around it may change.
    const char* reasonHas;
    Needs needs = Needs::Anyone;
};

class DataFolderCheckTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderCheckTest, UsesOnlyAFolderOfThePlayersOwn) {
    const FolderCase& c = GetParam();
    if (c.needs == Needs::Root && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
    // Root is not held back by a folder's write bits, so the read-only case could not fail as
    // expected.
    if (c.needs == Needs::NotRoot && ::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    const TestSupport::TempDir tmp;
    const fs::path data = tmp / "data";
    if (c.setUp) c.setUp(data);
    // False for a plain file as well as for a missing path, so Names is called only on something
    // it can list.
    const bool existed = fs::is_directory(data);
    const auto before = existed ? Names(data) : std::vector<std::string>{};

    LogCapture log;
    auto app = MakeApp();
    app.SetPersistentDataPath(data);
    // Called before PersistentDataPath, so the verdict describes the folder as setUp left it.
    const DataFolderCheck check = app.CheckPersistentDataFolder();

    EXPECT_EQ(check.verdict, c.verdict) << check.reason;
    EXPECT_NE(check.reason.find(c.reasonHas), std::string::npos) << check.reason;
    if (c.verdict != DataFolderVerdict::Ready) {
        // A reason that names the folder tells the player which one to repair.
        EXPECT_NE(check.reason.find(data.string()), std::string::npos);
    }
    if (existed) {
        EXPECT_EQ(Names(data), before) << "the check writes nothing into the folder";
    }
    // Only Refused hides the path. An unusable folder still returns its path, although nothing can
    // be stored there.
    EXPECT_EQ(app.PersistentDataPath(), c.verdict == DataFolderVerdict::Refused ? fs::path() : data);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the caller was told; the log is not";
}

// The rows separate two kinds of failure. A folder that others own or may write to is Refused,
// while one that is not a folder or cannot be written to is Unusable. Reading by others, as with
// mode 0755, is accepted.
INSTANTIATE_TEST_SUITE_P(
    Application, DataFolderCheckTest,
    ::testing::Values(
        FolderCase{"OwnPrivateFolder", [](const fs::path& d) { fs::create_directory(d); fs::permissions(d, fs::perms(0700)); },
                   DataFolderVerdict::Ready, ""},
        FolderCase{"OwnFolderOthersMayRead", [](const fs::path& d) { fs::create_directory(d); fs::permissions(d, fs::perms(0755)); },
                   DataFolderVerdict::Ready, ""},
        FolderCase{"WritableByAnyone", [](const fs::path& d) { fs::create_directory(d); fs::permissions(d, fs::perms(0777)); },
                   DataFolderVerdict::Refused, "others may write"},
        FolderCase{"WritableByTheGroup", [](const fs::path& d) { fs::create_directory(d); fs::permissions(d, fs::perms(0770)); },
                   DataFolderVerdict::Refused, "others may write"},
        FolderCase{"AnotherUsersFolder",
                   [](const fs::path& d) {
                       fs::create_directory(d);
                       // Private mode, so the owner is the only thing wrong with this folder and
                       // the reason cannot be about others writing.
                       fs::permissions(d, fs::perms(0700));
                       // Giving a folder away takes root, hence Needs::Root on this row. A failed
                       // ASSERT here leaves only the lambda; the test itself goes on.
                       ASSERT_EQ(::chown(d.c_str(), 65534, 65534), 0);
                   },
                   DataFolderVerdict::Refused, "belongs to another user", Needs::Root},
        FolderCase{"AFile", [](const fs::path& d) { std::ofstream(d) << "x"; }, DataFolderVerdict::Unusable, "is not a folder"},
        FolderCase{"ReadOnlyFolder", [](const fs::path& d) { fs::create_directory(d); fs::permissions(d, fs::perms(0500)); },
                   DataFolderVerdict::Unusable, "cannot be written to", Needs::NotRoot}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PersistentDataPath, MissingFoldersAreMadePrivate) {
    const TestSupport::TempDir tmp;
    auto app = MakeApp();
    app.SetPersistentDataPath(tmp / "a" / "b" / "data");
    EXPECT_EQ(app.CheckPersistentDataFolder().verdict, DataFolderVerdict::Ready);
    // Each level is checked, not just the last: a parent that others could write to would let them
    // swap the folder below it.
    for (const fs::path& folder : {tmp / "a", tmp / "a" / "b", tmp / "a" / "b" / "data"})
        EXPECT_EQ(Mode(folder), 0700u) << folder;
}

TEST(PersistentDataPath, AFolderUnderAFileIsUnusable) {
    const TestSupport::TempDir tmp;
    std::ofstream(tmp / "file") << "x";
    auto app = MakeApp();
    app.SetPersistentDataPath(tmp / "file" / "data");
    const DataFolderCheck check = app.CheckPersistentDataFolder();
    EXPECT_EQ(check.verdict, DataFolderVerdict::Unusable);
    // The system's own text for a path that runs through a file, so the reason carries the
    // underlying error.
    EXPECT_NE(check.reason.find("Not a directory"), std::string::npos) << check.reason;
}

struct RefusedSource {
    const char* name;
    // The test uses this for HOME too: with an explicit path HOME points at a temporary folder,
    // without one it is unset.
    std::optional<std::string> explicitPath;  // none: nothing set, and no variable either
    const char* reasonHas;
};

class RefusedSourceTest : public ::testing::TestWithParam<RefusedSource> {};

TEST_P(RefusedSourceTest, HasNoFallback) {
    const EnvironmentGuard guard{Application::DataDirVariable, "XDG_DATA_HOME", "HOME"};
    // Stands in for the player's home and starts empty, so anything found in it at the end was put
    // there by a fallback.
    const TestSupport::TempDir home;
    EnvironmentGuard::Set(Application::DataDirVariable, std::nullopt);
    EnvironmentGuard::Set("XDG_DATA_HOME", std::nullopt);
    // With an explicit path, the player's real profile is there to fall back to; it must not be.
    EnvironmentGuard::Set("HOME", GetParam().explicitPath ? std::optional(home.Path().string()) : std::nullopt);

    LogCapture log;
    auto app = MakeApp();
    if (GetParam().explicitPath) app.SetPersistentDataPath(*GetParam().explicitPath);
    EXPECT_TRUE(app.PersistentDataPath().empty());
    // Asked twice on purpose: both calls give an empty path, but the error below is logged once.
    EXPECT_TRUE(app.PersistentDataPath().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reasonHas));
    // The check agrees with the empty path above, so a caller using either one learns that there
    // is no folder to use.
    EXPECT_EQ(app.CheckPersistentDataFolder().verdict, DataFolderVerdict::Refused);
    EXPECT_TRUE(Names(home.Path()).empty()) << "nothing is made in the real profile";
}

INSTANTIATE_TEST_SUITE_P(Application, RefusedSourceTest,
                         ::testing::Values(RefusedSource{"NothingSet", std::nullopt, "neither KORVO_DATA_DIR, XDG_DATA_HOME nor HOME"},
                                           RefusedSource{"EmptyPathGiven", "", "the data folder given is empty"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
