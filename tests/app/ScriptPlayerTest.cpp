/*
 * Feeds short text scripts to ScriptPlayer and checks what comes of them at three depths. Parse
 * alone is checked for its error text and its step count. Record attaches a parsed script to a
 * bare test scene and samples the input after every frame, which pins holds and key presses to
 * exact frames. Play, and the coin test with its own callbacks, run the headless game against a
 * temporary data folder, so modes, scores and the stored preferences can be compared. In each case
 * the script is parsed first and attached before the first frame runs.
 */
#include "app/AppOptions.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/GameStartup.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct BadScript {
    // A whole script, not a single line, so a row can place its fault after good lines.
    const char* text;
    // The full message, compared exactly, including the line number, which counts from 1.
    const char* error;
};

class ScriptPlayerBadLines : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptPlayerBadLines, NameTheLineAndWhy) {
    std::string error;
    EXPECT_FALSE(ScriptPlayer::Parse(GetParam().text, error).has_value());
    EXPECT_EQ(error, GetParam().error);
}

// Rows cover faults that a plain number or date reader could let through: nan and inf are readable
// as floats, 2019-02-30 has the right shape but is no day, and a hold of 0 frames would do
// nothing. "tap 100 inf" gets the message for a named tap, because without two usable coordinates
// 100 is taken as the name. A second date is reported at its own line, 3, not at the first one.
INSTANTIATE_TEST_SUITE_P(
    App, ScriptPlayerBadLines,
    ::testing::Values(BadScript{"wait 10\njump 3\n", "script line 2: cannot read \"jump 3\""},
                      BadScript{"tap \"Play\n", "script line 1: a quote is not closed"},
                      BadScript{"wait -1", "script line 1: wait needs a number of frames"},
                      BadScript{"pref int Coins lots", "script line 1: pref int needs a whole number"},
                      BadScript{"hold axis Vertical up 30", "script line 1: hold axis NAME VALUE FRAMES"},
                      BadScript{"hold button Fire1 0", "script line 1: hold button NAME FRAMES"},
                      BadScript{"hold axis Vertical nan 30", "script line 1: hold axis NAME VALUE FRAMES"},
                      BadScript{"tap 100 inf", "script line 1: tap NAME takes a number of frames to wait after the name"},
                      BadScript{"drag 0 0 -inf 10 5", "script line 1: drag X1 Y1 X2 Y2 FRAMES"},
                      BadScript{"key Banana", "script line 1: no key is called Banana"},
                      BadScript{"tap PlayNowTile soon", "script line 1: tap NAME takes a number of frames to wait after the name"},
                      BadScript{"drag 1 2 3 4", "script line 1: cannot read \"drag 1 2 3 4\""},
                      BadScript{"date 2019-02-30", "script line 1: date takes a real day as YYYY-MM-DD, such as 2019-01-08"},
                      BadScript{"date tomorrow", "script line 1: date takes a real day as YYYY-MM-DD, such as 2019-01-08"},
                      BadScript{"date 2019-01-08\nwait 1\ndate 2019-01-15", "script line 3: the date is set once"}));

TEST(ScriptPlayer, ReadsEveryKindOfLineAndSkipsCommentsAndBlankLines) {
    std::string error;
    const auto script = ScriptPlayer::Parse(R"(# first run done
pref int __cftux 1
date 2019-01-08
pref string User_Team "ABC"

wait 30          # settle
tap 100 200
tap "Play Now" 300
wait-for GameOverScreen
wait-mode GameMode 600
hold axis Vertical 1 600
hold button Fire1 2
key Escape
drag 10 10 50 60 8
)",
                                            error);
    ASSERT_TRUE(script.has_value()) << error;
    // Twelve lines of the script carry a command; leaving out the date gives 11. Comment and blank
    // lines add nothing.
    EXPECT_EQ(script->StepCount(), 11u) << "the date is no step: it holds from the start";
    EXPECT_EQ(script->Date(), AppOptions::ParseDate("2019-01-08"));
}

// A run of the real game, headless, the way `app --script` runs it.
struct ScriptedRun {
    Zorvex::Project::GameRunReport report;
    std::optional<std::string> failure;
};

// The caller owns the folder, so the files the run wrote are still there to be opened after this
// returns.
ScriptedRun Play(const std::string& text, const TestSupport::TempDir& folder) {
    std::string error;
    auto script = ScriptPlayer::Parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    Zorvex::Project::GameRunOptions run;
    run.dataDir = folder.Path();
    // An upper limit only, since stopRequested normally ends the run sooner. It has to exceed the
    // longest script here, whose wait for the game over screen may take 30000 frames by itself.
    run.frames = 40000;
    run.prepare = [&](Engine::Scene& scene) { script->Attach(scene); };
    run.stopRequested = [&] { return script->Finished(); };
    // Braces evaluate their items from left to right, so the failure is read after the run is
    // over. Reading it earlier would always find it empty.
    ScriptedRun result{Zorvex::Project::GameStartup::RunHeadless(run), script->Failure()};
    return result;
}

constexpr const char* FirstRunDone = "pref int __cftux 1\npref int __cftuxNew 1\npref int FTUXTutorial 1\n";

TEST(ScriptPlayer, BootsPastTheFirstRunAndTapsAGameOfTheArcade) {
    TestSupport::TempDir folder;
    const ScriptedRun run = Play(std::string(FirstRunDone) +
                                     "tap PlayNowTile\nwait-for GameList\ntap Tile_FieldGoal/PlayButton\nwait-mode GameMode 300\n",
                                 folder);
    // The streamed part is evaluated only when the check fails, so the optional is dereferenced
    // only when it holds a message.
    EXPECT_FALSE(run.failure.has_value()) << *run.failure;
    EXPECT_EQ(run.report.mode, "GameMode");  // the run ends with its script
    EXPECT_EQ(run.report.menuState, "Arcade");
}

TEST(ScriptPlayer, AWaitThatRunsOutEndsTheScriptWithTheLine) {
    TestSupport::TempDir folder;
    const ScriptedRun run = Play(std::string(FirstRunDone) + "wait 5\ntap NoSuchButton 30\ntap PlayNowTile\n", folder);
    ASSERT_TRUE(run.failure.has_value());
    EXPECT_EQ(*run.failure, "line 5: no tappable \"NoSuchButton\" within 30 frames");
    EXPECT_EQ(run.report.menuState, "Default");  // the tap after it never ran
}

} // namespace

namespace {

TEST(ScriptPlayer, PlaysTheRunningGameFromTheArcadeToItsEnd) {
    TestSupport::TempDir folder;
    // A hold does not block the script: the wait for the game over screen starts at once and runs
    // alongside it, so both spans of 30000 frames overlap and fit under the frame limit in Play.
    const ScriptedRun run = Play(std::string(FirstRunDone) + R"(pref int Running 1   # its how-to-play seen
tap PlayNowTile
wait-for GameList
tap Tile_RunningHero/PlayButton
wait-mode GameMode 600
hold axis Vertical 1 30000
wait-for GameOverScreen 30000
)",
                                 folder);
    EXPECT_FALSE(run.failure.has_value()) << *run.failure;
    EXPECT_EQ(run.report.mode, "GameMode");
    ASSERT_TRUE(run.report.score.has_value());
    EXPECT_GE(run.report.score->score, 0);
    const auto& best = run.report.bestScores;
    const auto running = std::find_if(best.begin(), best.end(), [](const auto& b) { return b.first == "RunningPracticeHighScore"; });
    ASSERT_NE(running, best.end());
    // The folder is new for this test, so no earlier score can compete with this one.
    EXPECT_EQ(running->second, run.report.score->score) << "the first game's score is the best";
}

// What `read` sees in each of the first `frames` frames of `text` played into a bare scene (the
// script's first frame first).
std::vector<float> Record(const std::string& text, int frames, const std::function<float(const Engine::Input&)>& read) {
    std::string error;
    auto script = ScriptPlayer::Parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    // A function that returns a value cannot use ASSERT, so the failed parse is reported above and
    // the empty result returned here.
    if (!script) return {};
    TestSupport::TestScene test;
    Engine::Input& input = test.Input();
    script->Attach(test.GetScene());
    std::vector<float> seen;
    for (int f = 0; f < frames; ++f) {
        test.Step();
        // Read after the step, so element 0 is what the game sees in the script's first frame.
        seen.push_back(read(input));
    }
    EXPECT_FALSE(script->Failure().has_value()) << *script->Failure();
    return seen;
}

// Expands value and count pairs into one value per frame: {1, 4}, {-1, 10}, {0, 2} becomes 16
// values.
std::vector<float> Repeat(std::initializer_list<std::pair<float, int>> runs) {
    std::vector<float> values;
    for (const auto& [value, count] : runs) values.insert(values.end(), static_cast<size_t>(count), value);
    return values;
}

TEST(ScriptPlayer, ALaterHoldOfTheSameAxisOrButtonLastsToItsOwnEnd) {
    // The second hold starts at frame 4 and covers frames 4 to 13. The first would have ended at
    // frame 10, and that end must not reset the axis under the second.
    EXPECT_EQ(Record("hold axis Vertical 1 10\nwait 4\nhold axis Vertical -1 10\n", 16,
                     [](const Engine::Input& in) { return in.GetAxis("Vertical"); }),
              Repeat({{1.0f, 4}, {-1.0f, 10}, {0.0f, 2}}));
    // Frames 0 to 9 and 4 to 13 overlap into 14 pressed frames. A release at frame 10 from the
    // first hold would leave a gap.
    EXPECT_EQ(Record("hold button Fire1 10\nwait 4\nhold button Fire1 10\n", 16,
                     [](const Engine::Input& in) { return in.GetButton("Fire1") ? 1.0f : 0.0f; }),
              Repeat({{1.0f, 14}, {0.0f, 2}}));
}

// The player schedules its next step every frame; a long script keeps only what is still to come.
TEST(ScriptPlayer, ALongScriptKeepsFewActionsPending) {
    std::string error;
    // The hold outlasts the first wait, so the key lands on an axis that is still held. The two
    // waits add up to 60000 frames, and the loop below allows five more.
    auto script = ScriptPlayer::Parse("hold axis Vertical 1 40000\nwait 30000\nkey Up\nwait 30000\n", error);
    ASSERT_TRUE(script.has_value()) << error;
    TestSupport::TestScene test;
    Engine::InputScript& actions = test.Script();
    script->Attach(test.GetScene());
    size_t most = 0;
    for (int f = 0; f < 60005 && !script->Finished(); ++f) {
        test.Step();
        // Sampled every frame to catch the peak; queueing the whole script at the start would show
        // up here.
        most = std::max(most, actions.PendingCount());
    }
    EXPECT_TRUE(script->Finished());
    EXPECT_LE(most, 4u) << "the next step and the ends of the holds under way";
    EXPECT_GE(test->GetTime().frameCount(), 60000);
}

// A scripted key drives what the same key drives in a window: the axis or button it is bound to.
struct BoundKey {
    const char* key;
    const char* axis;    // or none
    const char* button;  // or none
    float value;
};

class ScriptPlayerKeys : public ::testing::TestWithParam<BoundKey> {};

TEST_P(ScriptPlayerKeys, PressWhatTheKeyboardPresses) {
    const BoundKey& k = GetParam();
    const auto read = [&](const Engine::Input& in) {
        // Each row names either an axis or a button, and the axis is looked at first. A row with
        // neither would pass null to GetButton.
        return k.axis ? in.GetAxis(k.axis) : in.GetButton(k.button) ? 1.0f : 0.0f;
    };
    // A key counts for one frame and is released by the next, hence one value and two zeros.
    EXPECT_EQ(Record(std::string("key ") + k.key + "\n", 3, read), Repeat({{k.value, 1}, {0.0f, 2}}));
}

// Q and Tab expect 0: the script accepts them as keys, but they must not move the axis or button
// named beside them. The key also becomes the test's name, so it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(App, ScriptPlayerKeys,
                         ::testing::Values(BoundKey{"Escape", nullptr, "Cancel", 1}, BoundKey{"Enter", nullptr, "Fire1", 1},
                                           BoundKey{"Space", nullptr, "Fire1", 1}, BoundKey{"Up", "Vertical", nullptr, 1},
                                           BoundKey{"S", "Vertical", nullptr, -1}, BoundKey{"Left", "Horizontal", nullptr, -1},
                                           BoundKey{"D", "Horizontal", nullptr, 1}, BoundKey{"Q", "Horizontal", nullptr, 0},
                                           BoundKey{"Tab", nullptr, "Cancel", 0}),
                         [](const ::testing::TestParamInfo<BoundKey>& info) { return std::string(info.param.key); });

} // namespace

namespace {

// A crash once a game's coins have rained onto the counter keeps them: the file on disk holds the
// balance the game shows, before any quit.
TEST(ScriptPlayer, TheCoinsOfAGameAreOnDiskAsSoonAsTheyLand) {
    TestSupport::TempDir folder;
    std::string error;
    auto script = ScriptPlayer::Parse(std::string(FirstRunDone) + R"(pref int Running 1
tap PlayNowTile
wait-for GameList
tap Tile_RunningHero/PlayButton
wait-mode GameMode 600
hold axis Vertical 1 30000
wait-for GameOverScreen 30000
tap ExitButton
wait-mode MenuMode 600
wait 600
)",
                                      error);
    ASSERT_TRUE(script.has_value()) << error;
    // Set when the run is prepared and used only from stopRequested, while the scene is still
    // running.
    Engine::Scene* running = nullptr;
    std::optional<int32_t> shown;
    std::optional<int32_t> onDisk;
    Zorvex::Project::GameRunOptions run;
    run.dataDir = folder.Path();
    run.frames = 40000;
    run.prepare = [&](Engine::Scene& scene) {
        running = &scene;
        script->Attach(scene);
    };
    run.stopRequested = [&] {
        if (!script->Finished()) return false;
        shown = Zorvex::Project::GameStartup::Report(*running).coins;
        // The file is opened through a second store while the run is still going, so nothing
        // written at shutdown can hide a late save. The -1 tells a missing balance from a balance
        // of 0.
        onDisk = Engine::SqlitePrefsStore(folder.Path() / Zorvex::Project::GameStartup::PreferencesFileName)
                     .GetInt("Money", -1);
        return true;
    };
    Zorvex::Project::GameStartup::RunHeadless(run);
    EXPECT_FALSE(script->Failure().has_value()) << *script->Failure();
    // Must come before the comparison at the end, because two empty optionals would compare equal.
    ASSERT_TRUE(shown.has_value());
    EXPECT_GT(*shown, 150) << "the game paid its coins";
    EXPECT_EQ(onDisk, shown);
}

} // namespace

namespace {

// The run ends while a game is played: the game mode reports the exit as the app root goes, and
// that event is stored with the rest of the queue.
TEST(ScriptPlayer, QuittingFromInsideAGameKeepsTheAnalyticsQueue) {
    TestSupport::TempDir folder;
    // Created before the run so that it also catches messages logged while the game shuts down.
    Engine::LogCapture log;
    // The script stops after 30 frames of play without tapping an exit, which leaves the shutdown
    // itself to report the end of the game.
    const ScriptedRun run = Play(std::string(FirstRunDone) + R"(pref int Running 1
tap PlayNowTile
wait-for GameList
tap Tile_RunningHero/PlayButton
wait-mode GameMode 600
wait 30
)",
                                 folder);
    EXPECT_FALSE(run.failure.has_value()) << *run.failure;
    EXPECT_EQ(run.report.mode, "GameMode");
    EXPECT_FALSE(log.Contains("No preferences manager is registered"));
    // Opened after the run has returned, so it sees what shutdown left in the file.
    const Engine::SqlitePrefsStore stored(folder.Path() / Zorvex::Project::GameStartup::PreferencesFileName);
    EXPECT_NE(stored.GetString("LocalAnalytics").find("\"v200_Game_Exited\""), std::string::npos)
        << stored.GetString("LocalAnalytics");
}

} // namespace
