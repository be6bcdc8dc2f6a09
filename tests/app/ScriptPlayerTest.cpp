#include "app/AppOptions.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "game/GameStartup.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

struct BadScript {
    const char* text;
    const char* error;
};

class ScriptPlayerBadLines : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptPlayerBadLines, NameTheLineAndWhy) {
    std::string error;
    EXPECT_FALSE(ScriptPlayer::Parse(GetParam().text, error).has_value());
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    App, ScriptPlayerBadLines,
    ::testing::Values(BadScript{"wait 10\njump 3\n", "script line 2: cannot read \"jump 3\""},
                      BadScript{"tap \"Play\n", "script line 1: a quote is not closed"},
                      BadScript{"wait -1", "script line 1: wait needs a number of frames"},
                      BadScript{"pref int Coins lots", "script line 1: pref int needs a whole number"},
                      BadScript{"hold axis Vertical up 30", "script line 1: hold axis NAME VALUE FRAMES"},
                      BadScript{"hold button Fire1 0", "script line 1: hold button NAME FRAMES"},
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
    EXPECT_EQ(script->StepCount(), 11u) << "the date is no step: it holds from the start";
    EXPECT_EQ(script->Date(), AppOptions::ParseDate("2019-01-08"));
}

// A run of the real game, headless, the way `app --script` runs it.
struct ScriptedRun {
    Zorvex::Project::GameRunReport report;
    std::optional<std::string> failure;
};

ScriptedRun Play(const std::string& text, const TestSupport::TempDir& folder) {
    std::string error;
    auto script = ScriptPlayer::Parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    Zorvex::Project::GameRunOptions run;
    run.dataDir = folder.Path();
    run.frames = 40000;
    run.prepare = [&](Engine::Scene& scene) { script->Attach(scene); };
    run.stopRequested = [&] { return script->Finished(); };
    ScriptedRun result{Zorvex::Project::GameStartup::RunHeadless(run), script->Failure()};
    return result;
}

constexpr const char* FirstRunDone = "pref int __cftux 1\npref int __cftuxNew 1\npref int FTUXTutorial 1\n";

TEST(ScriptPlayer, BootsPastTheFirstRunAndTapsAGameOfTheArcade) {
    TestSupport::TempDir folder;
    const ScriptedRun run = Play(std::string(FirstRunDone) +
                                     "tap PlayNowTile\nwait-for GameList\ntap Tile_FieldGoal/PlayButton\nwait-mode GameMode 300\n",
                                 folder);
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
    EXPECT_EQ(running->second, run.report.score->score) << "the first game's score is the best";
}

} // namespace
