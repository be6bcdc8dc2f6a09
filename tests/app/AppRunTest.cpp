#include "engine/platform/DataFolderLock.h"
#include "tests/support/TempDir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto Patience = 60s;  // far beyond a run's real length; a hang fails instead of waiting

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

int Count(const std::string& text, const std::string& fragment) {
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

bool WaitUntil(const std::function<bool()>& done) {
    for (const auto until = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < until;) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

// The game executable run as a child process with its output in files. Its environment is the
// test's, with HOME in the test's temporary folder and the data-folder variables unset unless the
// case sets them. Killed if a test leaves it running.
class AppProcess {
public:
    AppProcess(const std::vector<std::string>& args, const fs::path& scratch, bool withHome = true)
        : _out(scratch / "stdout.txt"), _err(scratch / "stderr.txt") {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('='));
            if (name != "HOME" && name != "XDG_DATA_HOME" && name != "XDG_CACHE_HOME" && name != "KORVO_DATA_DIR")
                environment.push_back(entry);
        }
        if (withHome) {
            fs::create_directories(scratch / "home");
            environment.push_back("HOME=" + (scratch / "home").string());
        }

        std::vector<std::string> argv{KORVO_APP_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argvPointers;
        for (std::string& a : argv) argvPointers.push_back(a.data());
        argvPointers.push_back(nullptr);
        std::vector<char*> envPointers;
        for (std::string& e : environment) envPointers.push_back(e.data());
        envPointers.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Whatever the test runner ignores or blocks, the game starts as from a terminal.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, s);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        const int error = posix_spawn(&_pid, argvPointers[0], &actions, &attributes, argvPointers.data(), envPointers.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            ADD_FAILURE() << "could not start " << KORVO_APP_PATH << ": " << std::strerror(error);
            _pid = -1;
        }
    }
    ~AppProcess() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    void Signal(int signal) const { ::kill(_pid, signal); }

    // The exit code, or none (a test failure) when it did not exit by itself in time.
    std::optional<int> Wait() {
        if (_pid <= 0) return std::nullopt;
        int status = 0;
        const bool exited = WaitUntil([&] { return ::waitpid(_pid, &status, WNOHANG) == _pid; });
        if (!exited) {
            ADD_FAILURE() << "the game did not end within " << Patience.count() << " s";
            return std::nullopt;
        }
        _pid = -1;
        if (!WIFEXITED(status)) {
            ADD_FAILURE() << "the game did not exit but was ended by signal " << WTERMSIG(status);
            return std::nullopt;
        }
        return WEXITSTATUS(status);
    }

    std::string Out() const { return Text(_out); }
    std::string Err() const { return Text(_err); }

private:
    fs::path _out;
    fs::path _err;
    pid_t _pid = -1;
};

// ---- exit codes ----

struct ExitCase {
    const char* name;
    // Given the test's temporary folder, prepares it and answers the arguments.
    std::function<std::vector<std::string>(const fs::path& tmp)> setUp;
    int code;
    const char* errHas;      // on stderr
    bool withHome = true;
};

class AppExitCodeTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(AppExitCodeTest, SaysHowTheRunEnded) {
    const TestSupport::TempDir tmp;
    const auto args = GetParam().setUp(tmp.Path());
    AppProcess app(args, tmp.Path(), GetParam().withHome);
    const auto code = app.Wait();
    EXPECT_EQ(code, GetParam().code) << app.Err();
    EXPECT_NE(app.Err().find(GetParam().errHas), std::string::npos) << app.Err();
}

fs::path DataIn(const fs::path& tmp) { return tmp / "data"; }

std::vector<std::string> Headless(const fs::path& data, const char* frames = "5") {
    return {"--headless", "--frames", frames, "--data-dir", data.string()};
}

std::vector<std::string> Scripted(const fs::path& data, const fs::path& script) {
    return {"--headless", "--data-dir", data.string(), "--script", script.string()};
}

INSTANTIATE_TEST_SUITE_P(
    App, AppExitCodeTest,
    ::testing::Values(
        ExitCase{"AGoodRun", [](const fs::path& tmp) { return Headless(DataIn(tmp)); }, 0, ""},
        ExitCase{"FramesBelowMinusOne", [](const fs::path& tmp) { return Headless(DataIn(tmp), "-2"); }, 2,
                 "--frames takes"},
        ExitCase{"ADayThatIsNotReal",
                 [](const fs::path& tmp) {
                     auto args = Headless(DataIn(tmp));
                     args.insert(args.end(), {"--date", "2019-02-29"});
                     return args;
                 },
                 2, "--date takes a real day as YYYY-MM-DD"},
        ExitCase{"AScriptDayThatIsNotReal",
                 [](const fs::path& tmp) {
                     std::ofstream(tmp / "date.txt") << "date 2019-04-31\nwait 1\n";
                     auto args = Headless(DataIn(tmp));
                     args.insert(args.end(), {"--script", (tmp / "date.txt").string()});
                     return args;
                 },
                 2, "script line 1: date takes a real day as YYYY-MM-DD"},
        ExitCase{"AnEmptyDataDir", [](const fs::path&) { return std::vector<std::string>{"--headless", "--data-dir", ""}; },
                 2, "--data-dir needs a folder"},
        ExitCase{"NowhereToKeepData", [](const fs::path&) { return std::vector<std::string>{"--headless", "--frames", "5"}; },
                 1, "The game did not start: there is nowhere to keep saved data", false},
        ExitCase{"AFolderOthersMayWriteTo",
                 [](const fs::path& tmp) {
                     fs::create_directory(DataIn(tmp));
                     fs::permissions(DataIn(tmp), fs::perms(0777));
                     return Headless(DataIn(tmp));
                 },
                 1, "The game did not start: others may write to the data folder"},
        ExitCase{"AFolderThatIsAFile",
                 [](const fs::path& tmp) {
                     std::ofstream(DataIn(tmp)) << "x";
                     return Headless(DataIn(tmp));
                 },
                 3, "Progress will not be saved"},
        ExitCase{"APathTooLongForSqlite",
                 [](const fs::path& tmp) {
                     fs::path folder = tmp;
                     while (folder.string().size() < 600) folder /= std::string(100, 'd');
                     return Headless(folder);
                 },
                 3, "too long for SQLite"},
        // A script is a regular file of sane size; anything else is refused before the game starts.
        ExitCase{"AScriptThatIsAFolder", [](const fs::path& tmp) { return Scripted(DataIn(tmp), tmp); }, 2,
                 "it is a folder"},
        ExitCase{"AScriptThatNeverEnds", [](const fs::path& tmp) { return Scripted(DataIn(tmp), "/dev/zero"); }, 2,
                 "cannot read the script /dev/zero: it is not a regular file"},
        ExitCase{"AScriptThatIsAPipe",
                 [](const fs::path& tmp) {
                     const fs::path fifo = tmp / "script.fifo";
                     EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                     return Scripted(DataIn(tmp), fifo);
                 },
                 2, "it is not a regular file"},
        ExitCase{"AScriptTooLarge",
                 [](const fs::path& tmp) {
                     const fs::path script = tmp / "huge.txt";
                     std::ofstream(script) << std::string(1024 * 1024, '#') << "\n";
                     return Scripted(DataIn(tmp), script);
                 },
                 2, "it is 1048577 bytes, more than the 1048576 a script may have"},
        ExitCase{"AScriptThatIsMissing", [](const fs::path& tmp) { return Scripted(DataIn(tmp), tmp / "none.txt"); }, 2,
                 "No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(App, ASecondCopyOnTheSameFolderTouchesNothing) {
    const TestSupport::TempDir tmp;
    const fs::path data = DataIn(tmp.Path());
    fs::create_directory(data);
    const Engine::DataFolderLock first = Engine::DataFolderLock::Take(data);
    ASSERT_TRUE(first.Held()) << first.Error();

    AppProcess app(Headless(data), tmp.Path());
    EXPECT_EQ(app.Wait(), 1);
    EXPECT_EQ(Count(app.Err(), "another copy of the game is using " + data.string()), 1) << app.Err();
    EXPECT_EQ(app.Out(), "");
    EXPECT_EQ(Names(data), std::vector<std::string>{Engine::DataFolderLock::FileName});
}

TEST(App, NothingSavedIsSaidOnce) {
    const TestSupport::TempDir tmp;
    std::ofstream(DataIn(tmp.Path())) << "x";
    AppProcess app(Headless(DataIn(tmp.Path()), "60"), tmp.Path());
    EXPECT_EQ(app.Wait(), 3);
    const std::string err = app.Err();
    EXPECT_EQ(Count(err, "rogress w"), 1) << err;
    // No failure is repeated for every file the game tries to write; the preferences store
    // reports each save it was asked for.
    std::map<std::string, int> seen;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("Prefs: could not save") == std::string::npos) ++seen[line];
    for (const auto& [line, times] : seen) EXPECT_EQ(times, 1) << line;
    EXPECT_NE(app.Out().find("coins: 150"), std::string::npos) << app.Out();
}

// ---- scripts ----

TEST(App, PlaysAScriptAndReportsWhereItEnded) {
    const TestSupport::TempDir tmp;
    const fs::path script = tmp.Path() / "arcade.txt";
    std::ofstream(script) << "pref int __cftux 1\npref int __cftuxNew 1\npref int FTUXTutorial 1\n"
                             "pref int RunningPracticeHighScore 40\n"
                             "tap PlayNowTile\nwait-for GameList\n";
    AppProcess app({"--headless", "--data-dir", DataIn(tmp.Path()).string(), "--script", script.string(), "--report"},
                   tmp.Path());
    EXPECT_EQ(app.Wait(), 0) << app.Err();
    const std::string out = app.Out();
    for (const char* line : {"mode: MenuMode\n", "menu state: Arcade\n", "score: none\n", "best RunningPracticeHighScore: 40\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
}

// A fresh data folder: the first run as a child plays it, into the home screen.
TEST(App, AScriptedFirstRunFromAFreshProfileReachesTheHomeScreen) {
    const TestSupport::TempDir tmp;
    const fs::path script = tmp.Path() / "first-run.txt";
    std::ofstream(script) << "tap TeamTileAMB\ntap SelectButton\ntap Boy\nwait 60\ntap SkinTone5\ntap HairTone2\n"
                             "wait 60\ntap Continue\nwait-for PlayNowTile\n";
    AppProcess app({"--headless", "--data-dir", DataIn(tmp.Path()).string(), "--script", script.string(), "--report"},
                   tmp.Path());
    EXPECT_EQ(app.Wait(), 0) << app.Err();
    const std::string out = app.Out();
    for (const char* line : {"mode: MenuMode\n", "menu state: Default\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
}

// The first run of a fresh data folder, into the home screen.
constexpr const char* FirstRun = "tap TeamTileAMB\ntap SelectButton\ntap Boy\nwait 60\ntap SkinTone5\ntap HairTone2\n"
                                 "wait 60\ntap Continue\nwait-for PlayNowTile\n";

// The preference the first Play Now leaves in the saved store, or -1.
int SavedTutorialFlag(const fs::path& data) {
    SQLite::Database db((data / "preferences.db3").string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT value FROM prefs WHERE key = 'FTUXTutorial'");
    return query.executeStep() ? std::stoi(query.getColumn(0).getString()) : -1;
}

// A new player's first Play Now teaches running and throwing (and kicking) before the arcade opens,
// played or skipped; either way it is not offered again: a second Play Now opens the arcade at once.
struct TutorialCase {
    const char* name;
    std::string play;  // the script in the tutorial game
};

class AppTutorialTest : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(AppTutorialTest, AFreshProfilesFirstPlayNowRunsTheLessonsAndTheSecondGoesStraightToTheArcade) {
    const TestSupport::TempDir tmp;
    const fs::path script = tmp.Path() / "tutorial.txt";
    std::ofstream(script) << FirstRun << "tap PlayNowTile\nwait-mode GameMode\n"
                          << GetParam().play
                          << "wait-for GameList 3000\ntap BackButton\ntap PlayNowTile\nwait-for GameList 120\n";
    const fs::path data = DataIn(tmp.Path());
    AppProcess app({"--headless", "--data-dir", data.string(), "--script", script.string(), "--report", "--seed", "1"},
                   tmp.Path());
    EXPECT_EQ(app.Wait(), 0) << app.Err();
    const std::string out = app.Out();
    for (const char* line : {"mode: MenuMode\n", "menu state: Arcade\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    EXPECT_EQ(SavedTutorialFlag(data), 1);
}

// Taps on the kicking lesson's field a little under a second apart, more than a few misses need.
std::string KickTaps() {
    std::string script;
    for (int tap = 0; tap < 25; ++tap) script += "wait 53\ntap 1024 600\n";
    return script;
}

INSTANTIATE_TEST_SUITE_P(
    App, AppTutorialTest,
    ::testing::Values(
        // Up to the end zone when the running lesson hands over, up past the tacklers in its second
        // stage, then the pass: the finger held on the field until the receiver is at the aimed spot;
        // then taps on the field until a kick is good.
        TutorialCase{"Played", "wait 740\nhold axis Vertical 1 420\nwait 1200\nhold axis Vertical 1 1900\n"
                               "wait-for ThrowingTutorialScreen 3000\nwait 1000\ndrag 1051 198 1051 198 180\n"
                               "wait-for KickingTutorialScreen 3000\n" + KickTaps()},
        TutorialCase{"Skipped", "tap SkipButton 2000\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh data folder and no preference set: the first run, play now (its lessons skipped), a game's
// tile, its first-time how-to-play pictures skipped on the stadium screen, and the game played to
// its game-over screen.
struct FirstGameCase {
    const char* name;
    const char* play;  // the script from the arcade on
    const char* best;  // the report line of the best score stored
    const char* left = "attempts left: 0\n";
};

class AppFirstGameTest : public ::testing::TestWithParam<FirstGameCase> {};

TEST_P(AppFirstGameTest, AFreshProfilePlaysItsFirstGameToTheGameOverScreen) {
    const TestSupport::TempDir tmp;
    const fs::path script = tmp.Path() / "first-game.txt";
    std::ofstream(script) << FirstRun << "tap PlayNowTile\nwait-mode GameMode\ntap SkipButton 2000\nwait-for GameList\n"
                          << GetParam().play;
    // The seed fixes how a scripted play turns out.
    AppProcess app({"--headless", "--data-dir", DataIn(tmp.Path()).string(), "--script", script.string(), "--report", "--seed", "1"},
                   tmp.Path());
    EXPECT_EQ(app.Wait(), 0) << app.Err();
    const std::string out = app.Out();
    for (const char* line : {"mode: GameMode\n", GetParam().left, GetParam().best})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
}

INSTANTIATE_TEST_SUITE_P(
    App, AppFirstGameTest,
    ::testing::Values(
        // Held up from the snap to the last tackle.
        FirstGameCase{"Running",
                      "tap Tile_RunningHero/PlayButton\nwait-mode GameMode\ntap SkipButton\n"
                      "hold axis Vertical 1 30000\nwait-for GameOverScreen 30000\n",
                      "best RunningPracticeHighScore: "},
        // A tap on the field in front of the quarterback for each of the five attempts: a pass at
        // nobody, incomplete.
        FirstGameCase{"Throwing",
                      "tap Tile_PerfectPasser/PlayButton\nwait-mode GameMode\ntap SkipButton\n"
                      "wait 600\ntap 1024 600\nwait 600\ntap 1024 600\nwait 600\ntap 1024 600\n"
                      "wait 600\ntap 1024 600\nwait 600\ntap 1024 600\nwait-for GameOverScreen 3000\n",
                      "best ThrowingPracticeHighScore: 0\n"},
        // A tap on the field every few seconds, whatever the arrow does: kicks made and missed
        // until the third miss.
        FirstGameCase{"FieldGoal",
                      "tap Tile_FieldGoal/PlayButton\nwait-mode GameMode\ntap SkipButton\n"
                      "wait 400\ntap 1024 560\nwait 400\ntap 1024 560\nwait 400\ntap 1024 560\n"
                      "wait 400\ntap 1024 560\nwait 400\ntap 1024 560\nwait 400\ntap 1024 560\n"
                      "wait-for GameOverScreen 3000\n",
                      "best KickingHighScore: "},
        // The arcade scrolled to the drive, then runs up the middle: two are tackled, the third
        // scores the drive's touchdown with four plays left.
        FirstGameCase{"Drive",
                      "drag 1024 700 300 700 30\nwait 90\ndrag 1024 700 300 700 30\nwait 90\n"
                      "tap Tile_Drive/PlayButton\nwait-mode GameMode\n"
                      "tap RunningButton 3000\nhold axis Vertical 1 900\ntap RunningButton 3000\nhold axis Vertical 1 900\n"
                      "tap RunningButton 3000\nhold axis Vertical 1 900\nwait-for GameOverScreen 3000\n",
                      "touchdowns: 1\n", "attempts left: 4\n"},
        // The list dragged to the target game's tile; no throw at all, so every target goes unhit
        // until the twenty attempts are gone.
        FirstGameCase{"ThrowingAccuracy",
                      "wait 120\ndrag 1600 700 400 700 20\nwait 60\ntap Tile_PrecisionPasser/PlayButton\n"
                      "wait-mode GameMode\ntap SkipButton\nwait-for GameOverScreen 20000\n",
                      "best ThrowingChallengeHighScore: 0\n"},
        // The list dragged to the last tile; each of the six passes snapped and left alone, so each
        // is caught.
        FirstGameCase{"Interception",
                      "wait 120\ndrag 1600 700 400 700 20\nwait 60\ndrag 1600 700 400 700 20\nwait 60\n"
                      "tap Tile_InsaneIntercepts/PlayButton\nwait-mode GameMode\ntap SkipButton\n"
                      "tap SnapButton 3000\ntap SnapButton 3000\ntap SnapButton 3000\n"
                      "tap SnapButton 3000\ntap SnapButton 3000\ntap SnapButton 3000\nwait-for GameOverScreen 3000\n",
                      "best InterceptionHighScore: 0\n"},
        // Back in the arcade after the first Play Now, the list dragged to its tile; a catching
        // drill nobody plays: the machines' balls land beside the running back.
        FirstGameCase{"Catching",
                      "wait 300\ndrag 1500 700 100 700 20\nwait 60\ntap Tile_BestHands/PlayButton\n"
                      "wait-mode GameMode\ntap SkipButton\nwait-for GameOverScreen 20000\n",
                      "best CatchingChallengeHighScore: "}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh data folder on a day of the weekly rotation: the first run, the home screen's weekly tile,
// the weekly screen's play button, the week's game (its how-to-play pictures skipped) played to the
// post-weekly screen. The same seed plays the same game: both runs report the same record.
struct WeeklyGameCase {
    const char* name;
    const char* date;
    std::string play;  // the script from the week's game on, to the post-weekly screen
    const char* best = nullptr;  // a report line the game's end stores besides the week's score
};

// Holds up through the whole game and presses the power button once a second.
std::string RunUpPressingThePower(int seconds) {
    std::string script = "hold axis Vertical 1 " + std::to_string(seconds * 60) + "\n";
    for (int second = 0; second < seconds; ++second) script += "hold button Fire1 3\nwait 60\n";
    return script;
}

// Holds up through the whole game and taps the free button (bottom right) three times a second.
std::string RunUpPressingFree(int seconds) {
    std::string script = "hold axis Vertical 1 " + std::to_string((seconds + 60) * 60) + "\n";
    for (int tap = 0; tap < seconds * 3; ++tap) script += "tap 1818 230\nwait 19\n";
    return script;
}

// A tap on the field to snap, then swipes right and left through the game, tapping again at each
// play's start.
std::string TapAndSwipe(int seconds) {
    std::string script;
    for (int round = 0; round < seconds; ++round)
        script += "tap 1024 900\ndrag 1024 700 1424 700 4\nwait 20\ndrag 1024 700 624 700 4\nwait 20\n";
    return script;
}

// Taps across the middle of the field, half a second apart: some land on receivers.
std::string TapAcrossTheField(int taps) {
    std::string script;
    for (int tap = 0; tap < taps; ++tap)
        script += "tap " + std::to_string(400 + 312 * (tap % 5)) + " " + std::to_string(550 + 200 * (tap / 5 % 3)) + "\nwait 30\n";
    return script;
}

// Runs a square with the joystick, a side a second, for `seconds` (the timed games end by their
// clock), pressing the power button every tenth of a second when `firing`.
std::string RunASquare(int seconds, bool firing) {
    static constexpr const char* Sides[] = {"Horizontal 1", "Vertical 1", "Horizontal -1", "Vertical -1"};
    std::string script;
    for (int second = 0; second < seconds; ++second) {
        script += std::string("hold axis ") + Sides[second % 4] + " 60\n";
        for (int tenth = 0; tenth < 6; ++tenth) script += firing ? "hold button Fire1 3\nwait 10\n" : "wait 10\n";
    }
    return script;
}

// Kicks (the kick key) every three quarters of a second for `seconds`, wherever the arrow is.
std::string KickEvery45Frames(int seconds) {
    std::string script;
    for (int kick = 0; kick < seconds * 60 / 45; ++kick) script += "hold button Fire1 3\nwait 45\n";
    return script;
}

// Slides the posts right and left with the HUD's corner buttons for a while, then leaves them: the
// game ends on the third miss whatever is pressed.
std::string SlideThePostsToAndFro(int pairs) {
    std::string script;
    for (int i = 0; i < pairs; ++i) script += "tap 1818 230\nwait 60\ntap 230 230\nwait 60\n";
    return script;
}

class AppWeeklyGameTest : public ::testing::TestWithParam<WeeklyGameCase> {};

TEST_P(AppWeeklyGameTest, AFreshProfilePlaysTheWeeksGameToThePostWeeklyScreenTheSameWayTwice) {
    std::vector<std::string> records;
    for (int run = 0; run < 2; ++run) {
        const TestSupport::TempDir tmp;
        const fs::path script = tmp.Path() / "weekly.txt";
        std::ofstream(script) << "date " << GetParam().date << "\n"
                              << "tap TeamTileAMB\ntap SelectButton\ntap Boy\nwait 60\ntap SkinTone5\ntap HairTone2\n"
                                 "wait 60\ntap Continue\nwait-for WeeklyTile\ntap WeeklyTile\nwait-for WeeklyChallengeScreen\n"
                                 "tap WeeklyChallengeScreen/Play\nwait-mode GameMode\ntap SkipButton\n"
                              << GetParam().play << "wait-for PostWeeklyChallengeScreen 6000\n";
        AppProcess app({"--headless", "--data-dir", DataIn(tmp.Path()).string(), "--seed", "7", "--script", script.string(),
                        "--report"},
                       tmp.Path());
        EXPECT_EQ(app.Wait(), 0) << app.Err();
        const std::string out = app.Out();
        for (const char* line : {"mode: MenuMode\n", "menu state: PostWeeklyChallenges\n"})
            EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
        const size_t weekly = out.find("weekly score: ");
        ASSERT_NE(weekly, std::string::npos) << out;
        EXPECT_EQ(out.find("weekly score: none"), std::string::npos) << out;
        if (GetParam().best) {
            EXPECT_NE(out.find(GetParam().best), std::string::npos) << out;
        }
        EXPECT_EQ(out.find("Resource not found"), std::string::npos) << out;
        EXPECT_EQ(app.Err().find("Resource not found"), std::string::npos) << app.Err();
        const size_t time = out.find("time: ", weekly);
        records.push_back(out.substr(weekly, time == std::string::npos ? std::string::npos : time - weekly));
    }
    EXPECT_EQ(records[0], records[1]) << "the same seed, the same game";
}

INSTANTIATE_TEST_SUITE_P(App, AppWeeklyGameTest,
                         ::testing::Values(WeeklyGameCase{"GhostRush", "2019-01-08", RunUpPressingThePower(120)},
                                           WeeklyGameCase{"InvisibleDefense", "2019-02-05", RunUpPressingThePower(120)},
                                           WeeklyGameCase{"ConveyorBelts", "2019-02-26", "hold axis Vertical 1 7200\n"},
                                           WeeklyGameCase{"TheFieldIsGlue", "2019-02-19", RunUpPressingFree(70)},
                                           WeeklyGameCase{"RunningbackBodyguard", "2019-03-12", TapAndSwipe(90)},
                                           WeeklyGameCase{"QuickPassing", "2019-01-29", TapAcrossTheField(60)},
                                           WeeklyGameCase{"FlamingFootballMayhem", "2019-01-15", RunASquare(70, false)},
                                           WeeklyGameCase{"FrozenTeammateFireball", "2018-12-25", RunASquare(70, true)},
                                           WeeklyGameCase{"GiantKnockdown", "2019-02-12", KickEvery45Frames(15),
                                                          "best KickingHighScore: "},
                                           WeeklyGameCase{"Uprights", "2019-01-22", SlideThePostsToAndFro(5)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(App, AScriptThatCannotGoOnFailsTheRun) {
    const TestSupport::TempDir tmp;
    const fs::path script = tmp.Path() / "stuck.txt";
    std::ofstream(script) << "tap NoSuchButton 20\n";
    AppProcess app({"--headless", "--data-dir", DataIn(tmp.Path()).string(), "--script", script.string()}, tmp.Path());
    EXPECT_NE(app.Wait(), 0);
    EXPECT_NE(app.Err().find("the script stopped at line 1: no tappable \"NoSuchButton\" within 20 frames"), std::string::npos)
        << app.Err();
}

// ---- the game clock and the seed ----

// The stored name of the weekly challenge the game was built with.
std::string WeeklyGameName(const fs::path& data) {
    SQLite::Database db((data / "preferences.db3").string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT value FROM prefs WHERE key = 'Weekly_GameName'");
    return query.executeStep() ? query.getColumn(0).getString() : std::string("(none)");
}

struct ClockCase {
    const char* name;
    const char* option;      // --date, or none
    const char* scriptLine;  // a script's date line, or none
    const char* challenge;
};

class AppClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(AppClockTest, TheDateChoosesTheWeekOfTheWeeklyRotation) {
    const ClockCase& c = GetParam();
    const TestSupport::TempDir tmp;
    std::vector<std::string> args = Headless(DataIn(tmp.Path()), "30");
    if (c.option) args.insert(args.end(), {"--date", c.option});
    if (c.scriptLine) {
        std::ofstream(tmp.Path() / "date.txt") << c.scriptLine << "\nwait 30\n";
        args.insert(args.end(), {"--script", (tmp.Path() / "date.txt").string()});
    }
    AppProcess app(args, tmp.Path());
    ASSERT_EQ(app.Wait(), 0) << app.Err();
    EXPECT_EQ(WeeklyGameName(DataIn(tmp.Path())), c.challenge);
}

INSTANTIATE_TEST_SUITE_P(
    App, AppClockTest,
    ::testing::Values(ClockCase{"FirstWeek", "2018-12-25", nullptr, "Frozen Teammate Fireball"},
                      ClockCase{"ThirdWeek", "2019-01-14", nullptr, "Ghost Rush"},
                      ClockCase{"TwelveWeeksOn", "2019-03-19", nullptr, "Frozen Teammate Fireball"},
                      ClockCase{"FromAScript", nullptr, "date 2019-01-22", "Uprights"},
                      ClockCase{"TheOptionOverAScript", "2019-01-08", "date 2019-01-22", "Ghost Rush"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string SeedLine(const std::string& out) {
    const size_t at = out.find("seed: ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

TEST(App, EachRunWithoutASeedDrawsItsOwnAndTheReportTellsIt) {
    const TestSupport::TempDir tmp;
    std::vector<std::string> seen;
    for (int run = 0; run < 2; ++run) {
        std::vector<std::string> args = Headless(DataIn(tmp.Path()));
        args.push_back("--report");
        AppProcess app(args, tmp.Path());
        ASSERT_EQ(app.Wait(), 0) << app.Err();
        seen.push_back(SeedLine(app.Out()));
        ASSERT_FALSE(seen.back().empty()) << app.Out();
    }
    EXPECT_NE(seen[0], seen[1]);

    std::vector<std::string> args = Headless(DataIn(tmp.Path()));
    args.insert(args.end(), {"--seed", "5", "--report"});
    AppProcess app(args, tmp.Path());
    ASSERT_EQ(app.Wait(), 0) << app.Err();
    EXPECT_EQ(SeedLine(app.Out()), "seed: 5");
}

// ---- signals ----

struct SignalCase {
    const char* name;
    int signal;
    // The same signal again and again, each a moment after the one before (during the quit).
    int times = 1;
};

class AppSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(AppSignalTest, IsAQuitThatSavesAndEndsWith128PlusTheSignal) {
    const TestSupport::TempDir tmp;
    const fs::path data = DataIn(tmp.Path());
    const fs::path store = data / "preferences.db3";
    AppProcess app(Headless(data, "-1"), tmp.Path());

    // Running once the store is written and has stayed unchanged for a moment (the start-up saves
    // are over: removing the file under a save in progress would fail that save); a store found
    // after it is removed was written on the way out.
    std::optional<fs::file_time_type> seen;
    auto since = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntil([&] {
        std::error_code ec;
        const auto written = fs::last_write_time(store, ec);
        if (ec || fs::exists(data / "preferences.db3-journal")) return false;
        if (written != seen) {
            seen = written;
            since = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - since > 300ms;
    })) << app.Err();
    fs::remove(store);
    for (int i = 0; i < GetParam().times; ++i) {
        if (i > 0) std::this_thread::sleep_for(1ms);
        app.Signal(GetParam().signal);
    }

    EXPECT_EQ(app.Wait(), 128 + GetParam().signal) << app.Err();
    EXPECT_NE(app.Out().find("mode: MenuMode"), std::string::npos) << app.Out();
    ASSERT_TRUE(fs::exists(store)) << "the preferences were saved on quitting\n" << app.Err();
    SQLite::Database db(store.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT value FROM prefs WHERE key = 'ShowRateMe'");
    ASSERT_TRUE(query.executeStep());
    EXPECT_EQ(query.getColumn(0).getInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(App, AppSignalTest,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Int", SIGINT}, SignalCase{"Hup", SIGHUP},
                                           // A terminal closed, Ctrl-C pressed twice.
                                           SignalCase{"HupTwice", SIGHUP, 2}, SignalCase{"IntTwice", SIGINT, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
