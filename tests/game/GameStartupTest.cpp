/*
 * Runs the real game without a display and checks its report, its log and the files it leaves
 * behind. Simple cases go through RunHeadless with a data folder; others build their own scene,
 * install the services and call GameStartup::Run, which lets them change services beforehand or
 * inspect the scene afterwards. Parameterised suites cover dates, folders that cannot hold saves,
 * and failing preference stores. The fixture gives each test its own log capture and temporary
 * folder.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/GameStartup.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/records/DateText.h"
#include "game/shell/GameController.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Zorvex::Project;
namespace fs = std::filesystem;

namespace {

// Sorted because a directory iterator promises no order. Subfolders are listed but not entered.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The run the app makes: the real scene, the shell's own canvas and curtain, the real data.
class GameStartupTest : public ::testing::Test {
protected:
    GameRunReport Run(int frames) { return Run(frames, dataDir.Path()); }
    // The stop callback is optional, and without one the frame limit ends the run. The folder is a
    // parameter so that a test can point the game at a place where saving must fail.
    GameRunReport Run(int frames, const fs::path& folder, std::function<bool()> stop = {}) {
        GameRunOptions options;
        options.dataDir = folder;
        options.frames = frames;
        options.stopRequested = std::move(stop);
        return GameStartup::RunHeadless(options);
    }

    Engine::LogCapture log;
    TestSupport::TempDir dataDir;
};

TEST_F(GameStartupTest, AHeadlessRunReachesTheMenuAndSavesThePreferencesOnQuit) {
    const GameRunReport report = Run(120);
    EXPECT_EQ(report.frames, 120);
    EXPECT_EQ(report.mode, "MenuMode");
    EXPECT_EQ(report.menuState, "Default");
    EXPECT_EQ(report.coins, 150);
    // GoogleTest evaluates the streamed part only when the check fails, which means the optional
    // holds a value, so the dereference is never reached on an empty one.
    EXPECT_FALSE(report.failure) << *report.failure;
    EXPECT_FALSE(report.refused) << *report.refused;
    EXPECT_FALSE(report.notSaved) << *report.notSaved;
    EXPECT_EQ(report.Lines(),
              (std::vector<std::string>{"frames: 120", "mode: MenuMode", "menu state: Default", "coins: 150"}));
    // A fresh profile starts on the first run's team selection, which is there.
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "UI/Screens/FTUXTeamSelectionScreen is missing"));

    const auto prefsFile = dataDir.Path() / GameStartup::PreferencesFileName;
    ASSERT_TRUE(std::filesystem::exists(prefsFile)) << "written when the application quit";
    // Opens the file again after the run, so the value comes from disk. The default of -1 tells a
    // missing key from the stored 1.
    Engine::SqlitePrefsStore stored(prefsFile);
    EXPECT_EQ(stored.GetInt("ShowRateMe", -1), 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "app_data.db3"));
}

TEST_F(GameStartupTest, TooFewFramesLeaveTheBootBehindTheCurtain) {
    // A single frame is enough for the report to name MenuMode, and stopping that early does not
    // count as a failure.
    const GameRunReport report = Run(1);
    EXPECT_EQ(report.mode, "MenuMode");
    EXPECT_FALSE(report.failure);
}

TEST_F(GameStartupTest, AStopRequestEndsARunWithoutAFrameLimitTheNormalWay) {
    int asked = 0;
    // A frame count of -1 means no limit, so the callback alone ends the run. It first returns
    // true on call 91, when asked is 91 and exceeds 90, and with one call per frame that makes 91
    // frames.
    const GameRunReport report = Run(-1, dataDir.Path(), [&] { return ++asked > 90; });
    EXPECT_EQ(report.frames, 91) << "asked at the end of every frame, and obeyed there";
    EXPECT_EQ(report.mode, "MenuMode");
    Engine::SqlitePrefsStore stored(dataDir.Path() / GameStartup::PreferencesFileName);
    EXPECT_EQ(stored.GetInt("ShowRateMe", -1), 1) << "the quit path wrote the preferences";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Application: quitting"));
}

TEST_F(GameStartupTest, AQuitInTheGameEndsARunWithoutAFrameLimit) {
    // The scene is built here rather than by RunHeadless, because the callback below needs the
    // application and the frame counter.
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>(), 1);
    auto& application = scene.Service<Engine::Application>();
    application.SetPersistentDataPath(dataDir.Path());
    GameStartup::InstallServices(scene);
    GameRunOptions options;
    options.frames = -1;
    // Stands in for the game's own quit button.
    options.stopRequested = [&] {
        // The callback serves as a hook into each frame. It returns false every time, so only
        // RequestQuit can end the run, and the report must then show 40 frames.
        if (scene.GetTime().frameCount() == 40) application.RequestQuit();
        return false;
    };
    const GameRunReport report = GameStartup::Run(scene, options);
    EXPECT_EQ(report.frames, 40);
    EXPECT_TRUE(fs::exists(dataDir.Path() / GameStartup::PreferencesFileName));
}

// ---- the game clock ----

struct DateCase {
    // Parsed into the run's options, so it must be a form that DateText::ParseDate accepts.
    const char* date;
    int week;
    const char* challenge;  // the name the week's challenge is stored under
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class GameClockTest : public GameStartupTest, public ::testing::WithParamInterface<DateCase> {};

// The date is the game clock's from the start: the weekly rotation the game is built with, and
// every reading after it, run from noon of that day on the scene's clock.
TEST_P(GameClockTest, ADateSetsTheGameClockFromNoonOfThatDayBeforeTheGameIsBuilt) {
    const DateCase& c = GetParam();
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>(), 1);
    scene.Service<Engine::Application>().SetPersistentDataPath(dataDir.Path());
    GameStartup::InstallServices(scene);
    GameRunOptions options;
    options.frames = 60;
    options.date = DateText::ParseDate(c.date);
    // Stops here if the text was not a date, since the optional is dereferenced further down.
    ASSERT_TRUE(options.date);
    GameStartup::Run(scene, options);

    // The scene belongs to the test and outlives the run, so the controller can still be looked
    // up.
    const GameController* root = scene.FindObjectOfType<GameController>(true);
    ASSERT_NE(root, nullptr);
    // For 2019-01-14 this is 12:00:01 on that day: midnight, plus twelve hours, plus the one
    // second of game time that passed.
    EXPECT_EQ(root->CurrentTime(), *options.date + std::chrono::hours(12) + std::chrono::seconds(1))
        << "60 frames of 1/60 s after noon";
    const WeeklyChallengeManager* weekly = root->WeeklyChallengeManager();
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->WeekNumber(), c.week);
    // Written when the game was built: a clock set later would have written the machine's week.
    Engine::SqlitePrefsStore stored(dataDir.Path() / GameStartup::PreferencesFileName);
    EXPECT_EQ(stored.GetString("Weekly_GameName"), c.challenge);
}

// The first and last dates are 84 days, or twelve weeks, apart. That takes week 1 to week 13 and
// back to the same challenge, which shows the rotation starting over. The week also forms the test
// name, so each row needs a different one.
INSTANTIATE_TEST_SUITE_P(GameStartup, GameClockTest,
                         ::testing::Values(DateCase{"2018-12-25", 1, "Frozen Teammate Fireball"},
                                           DateCase{"2019-01-14", 3, "Ghost Rush"},
                                           DateCase{"2019-03-19", 13, "Frozen Teammate Fireball"}),
                         [](const auto& info) { return "Week" + std::to_string(info.param.week); });

TEST_F(GameStartupTest, TheReportTellsTheSeedAndTheWeeklyBestsStored) {
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>(), 42);
    scene.Service<Engine::Application>().SetPersistentDataPath(dataDir.Path());
    GameStartup::InstallServices(scene);
    // Writes through the installed store before the run starts, so the scores are there as if
    // earlier sessions had left them.
    Engine::PrefsStore& store = *scene.FindService<Engine::PrefsStore>();
    store.SetInt("WeeklyChallenge_Week3_GhostRush_Score", 120);
    store.SetInt("WeeklyChallenge_Week3_GhostRush_Visited", 1);
    store.SetInt("WeeklyChallenge_Week12_Uprights_Score", 35);
    GameRunOptions options;
    options.frames = 30;
    options.seed = 42;
    const GameRunReport report = GameStartup::Run(scene, options);
    // Only keys ending in _Score are listed; the _Visited entry is left out. Week12 comes before
    // Week3, although it was stored later, as in text order, where "1" sorts before "3".
    EXPECT_EQ(report.GameLines(), (std::vector<std::string>{"seed: 42", "score: none", "weekly score: none",
                                                            "best WeeklyChallenge_Week12_Uprights_Score: 35",
                                                            "best WeeklyChallenge_Week3_GhostRush_Score: 120"}));
}

// ---- the data folder ----

TEST_F(GameStartupTest, AFolderInUseByAnotherCopyIsLeftAlone) {
    // Kept in a named variable so that the lock stays held for the whole run; a temporary would
    // release it at the end of the statement.
    const Engine::DataFolderLock other = Engine::DataFolderLock::Take(dataDir.Path());
    ASSERT_TRUE(other.Held()) << other.Error();

    const GameRunReport report = Run(30);
    ASSERT_TRUE(report.refused);
    EXPECT_EQ(*report.refused, "another copy of the game is using " + dataDir.Path().string());
    EXPECT_EQ(report.frames, 0);
    // The lock file is all there is, so the refused run created neither preferences nor a
    // database.
    EXPECT_EQ(Names(dataDir.Path()), std::vector<std::string>{Engine::DataFolderLock::FileName});
}

TEST_F(GameStartupTest, AFolderOthersMayWriteToIsRefusedUntouched) {
    // Mode 0777 gives write permission to group and others, which is what the start must refuse.
    fs::permissions(dataDir.Path(), fs::perms(0777));
    const GameRunReport report = Run(30);
    ASSERT_TRUE(report.refused);
    EXPECT_NE(report.refused->find("others may write"), std::string::npos) << *report.refused;
    // Not even a lock file may appear, so the permissions have to be checked before the lock is
    // taken.
    EXPECT_TRUE(Names(dataDir.Path()).empty());
}

TEST_F(GameStartupTest, TemporaryFilesAKilledRunLeftAreRemovedAtTheStart) {
    const fs::path staged = dataDir.Path() / ".preferences.db3.0123456789ab.tmp";
    // The unnamed stream closes at the end of the statement, so the leftover is complete on disk
    // before the run begins.
    std::ofstream(staged) << "half a store";
    ASSERT_FALSE(Run(5).refused);
    EXPECT_FALSE(fs::exists(staged));
}

TEST_F(GameStartupTest, TheLockIsLetGoWhenTheRunEnds) {
    ASSERT_FALSE(Run(5).refused);
    // The lock taken here is a temporary and is released at the semicolon. If it were kept, the
    // second run below would be refused.
    EXPECT_TRUE(Engine::DataFolderLock::Take(dataDir.Path()).Held());
    EXPECT_FALSE(Run(5).refused) << "a second run after the first is no second copy";
}

// A data folder in which nothing can be saved, made under the test's temporary folder.
struct UnsavedFolder {
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    // Receives the test's temporary folder and returns the path the game is to use as its data
    // folder.
    std::function<fs::path(const fs::path& tmp)> make;
    const char* why;
};

class UnsavedFolderTest : public GameStartupTest, public ::testing::WithParamInterface<UnsavedFolder> {};

TEST_P(UnsavedFolderTest, TheGameRunsAndSaysOnceThatNothingWillBeSaved) {
    // The path is made inside the test, once the fixture's temporary folder exists.
    const fs::path folder = GetParam().make(dataDir.Path());
    const GameRunReport report = Run(60, folder);

    EXPECT_FALSE(report.refused);
    EXPECT_EQ(report.mode, "MenuMode");
    ASSERT_TRUE(report.notSaved);
    EXPECT_NE(report.notSaved->find(GetParam().why), std::string::npos) << *report.notSaved;
    EXPECT_EQ(log.Count("Progress will not be saved: " + *report.notSaved), 1);
    // The fragment fits both "Progress will not be saved" and "Progress was not saved", so a count
    // of 1 also rules out the message given at the end of a run.
    EXPECT_EQ(log.Count("rogress w"), 1) << "said once, not again at the end";
    EXPECT_FALSE(fs::exists(folder / GameStartup::PreferencesFileName));
}

INSTANTIATE_TEST_SUITE_P(
    GameStartup, UnsavedFolderTest,
    ::testing::Values(UnsavedFolder{"AFile",
                                    [](const fs::path& tmp) {
                                        std::ofstream(tmp / "file") << "x";
                                        // The path returned is the file itself, so no folder can
                                        // be opened or created there.
                                        return tmp / "file";
                                    },
                                    "is not a folder"},
                      UnsavedFolder{"APathTooLongForSqlite",
                                    [](const fs::path& tmp) {
                                        // Grows in steps of 101 characters, a separator and 100
                                        // letters: from 20 characters, six steps give 626. Many
                                        // short parts are used because file systems limit the
                                        // length of a single name, and here only the whole path
                                        // should be too long.
                                        fs::path folder = tmp;
                                        while (folder.string().size() < 600) folder /= std::string(100, 'd');
                                        return folder;
                                    },
                                    "too long for SQLite"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what the preferences store says ----

// A store that could not be read, or whose saves fail, as the real one reports it.
class TroubledStore final : public Engine::PrefsStore {
public:
    TroubledStore(bool readFailed, bool savesFail) : _readFailed(readFailed), _savesFail(savesFail) {}
    // A failure is remembered: once a save has failed, AnySaveFailed stays true, so the end of a
    // run can still tell.
    bool Save() override {
        _anySaveFailed = _anySaveFailed || _savesFail;
        return !_savesFail;
    }
    bool ReadFailed() const override { return _readFailed; }
    bool AnySaveFailed() const override { return _anySaveFailed; }

private:
    bool _readFailed;
    bool _savesFail;
    bool _anySaveFailed = false;
};

struct StoreCase {
    const char* name;
    bool readFailed;
    bool savesFail;
    // The whole line expected in the report, since an unreadable store changes the wording and not
    // just the number.
    const char* coinsLine;
};

class StoreStateTest : public GameStartupTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreStateTest, ShowsInTheReport) {
    const StoreCase& c = GetParam();
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>(), 1);
    scene.Service<Engine::Application>().SetPersistentDataPath(dataDir.Path());
    GameStartup::InstallServices(scene);
    // Replaces the store after InstallServices has put its own in place, and before Run, so the
    // game starts with the troubled one.
    scene.SetService<Engine::PrefsStore>(std::make_unique<TroubledStore>(c.readFailed, c.savesFail));
    GameRunOptions options;
    options.frames = 60;

    const GameRunReport report = GameStartup::Run(scene, options);

    // The coins come fourth, after frames, mode and menu state. Using at() makes a shorter report
    // fail with an exception rather than read past the end.
    EXPECT_EQ(report.Lines().at(3), c.coinsLine);
    EXPECT_EQ(report.coins.has_value(), !c.readFailed) << "a default is not reported as the player's balance";
    EXPECT_EQ(report.notSaved.has_value(), c.savesFail);
    // Expected once however often the game tried to save. With saves that work the message must
    // not appear, even when reading failed.
    EXPECT_EQ(log.Count("Progress was not saved: the preferences could not be written"), c.savesFail ? 1 : 0);
}

// Reading and saving fail independently: the unreadable store hides the balance but reports no
// lost save, while the store that cannot save still shows the 150 coins.
INSTANTIATE_TEST_SUITE_P(GameStartup, StoreStateTest,
                         ::testing::Values(StoreCase{"Fine", false, false, "coins: 150"},
                                           StoreCase{"Unreadable", true, false, "coins: unknown (saved data could not be read)"},
                                           StoreCase{"SavesFail", false, true, "coins: 150"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
