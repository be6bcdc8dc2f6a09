/*
 * Runs the whole application headless for a set number of frames against a temporary data
 * directory, then checks the report it returns and the files it leaves. Process-wide state is
 * reset before and after each test, so that one run does not leak into the next.
 */
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/shell/GameStartup.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Zorvex::Project;

namespace {

// The run the app makes: the real scene, the shell's own canvas and curtain, the real data.
class GameStartupTest : public ::testing::Test {
protected:
    GameStartupTest() { GameStartup::ResetProcessState(); }
    ~GameStartupTest() override { GameStartup::ResetProcessState(); }

    // The data goes to the fixture's own directory, so each test starts with no saved preferences
    // and the expected values are those of a first run.
    GameRunReport Run(int frames) {
        GameRunOptions options;
        options.dataDir = dataDir.Path();
        options.frames = frames;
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
    EXPECT_FALSE(report.failure) << *report.failure;
    EXPECT_EQ(report.Lines(),
              (std::vector<std::string>{"frames: 120", "mode: MenuMode", "menu state: Default", "coins: 150"}));
    // The screens come with later work: each missing one is logged and skipped.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "UI/Screens/FTUXTeamSelectionScreen is missing"));

    const auto prefsFile = dataDir.Path() / GameStartup::PreferencesFileName;
    ASSERT_TRUE(std::filesystem::exists(prefsFile)) << "written when the application quit";
    // Opened only after the run has returned; the -1 default shows that the key really reached the
    // file.
    Engine::SqlitePrefsStore stored(prefsFile);
    EXPECT_EQ(stored.GetInt("ShowRateMe", -1), 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "app_data.db3"));
}

TEST_F(GameStartupTest, TooFewFramesLeaveTheBootBehindTheCurtain) {
    // One frame is enough to enter the menu mode but not to finish loading it, and stopping there
    // is no failure.
    const GameRunReport report = Run(1);
    EXPECT_EQ(report.mode, "MenuMode");
    EXPECT_FALSE(report.failure);
}

} // namespace
