#pragma once

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/LocalDateTime.h"
#include "game/shell/IChallengeController.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Application;
class Clock;
class Scene;
}

namespace Zorvex::Project {

// How a run of the game is set up.
struct GameRunOptions {
    // The folder for saved progress and settings; the platform's default when none.
    std::optional<std::filesystem::path> dataDir;
    // Frames to run; -1 runs until the game quits (or a fatal error, or a stop request).
    int frames = 600;
    uint64_t seed = 1;
    // The day the game clock is set to: it starts at noon of that day and runs on with the
    // scene's own clock (a fixed step headless). None: the machine's clock.
    std::optional<Engine::LocalDateTime> date;
    // Asked once a frame; true ends the run the normal way, as a quit (a termination signal came).
    std::function<bool()> stopRequested;
    // Called with the scene once its services are installed, before the game is built (input
    // scripts, preferences a script sets before the game starts).
    std::function<void(Engine::Scene&)> prepare;
};

// Where a run got to.
struct GameRunReport {
    int64_t frames = 0;
    std::string mode;       // "BootMode", "MenuMode", "GameMode", or "none"
    std::string menuState;  // the menu mode's state, else the state a menu would show
    std::optional<int32_t> coins;
    // The stored preferences could not be read, so the balance held is a default, not the player's.
    bool savedDataUnreadable = false;
    // Why the game could not start or load a screen; none when it ran.
    std::optional<std::string> failure;
    // Why the game did not start at all (its data folder refused, or in use by another copy).
    // Nothing was written then, and the fields above say nothing.
    std::optional<std::string> refused;
    // Why progress was not saved in this run; none when every save of the preferences went through.
    std::optional<std::string> notSaved;
    // The score record of the game being played, else of the last game played; none without one.
    std::optional<ChallengeScore> score;
    // The best-score keys stored, with their values, in a fixed order.
    std::vector<std::pair<std::string, int32_t>> bestScores;
    // The seed of the run's random source; none when the report was not made by a run.
    std::optional<uint64_t> seed;
    // The score the last weekly game handed to the post-weekly screen (still waiting for it, or
    // recorded by it); none when no weekly game ended in this run.
    std::optional<int32_t> weeklyScore;
    // The weekly best-score keys stored ("WeeklyChallenge_Week3_GhostRush_Score"), with their values.
    std::vector<std::pair<std::string, int32_t>> weeklyBestScores;

    // "mode: MenuMode", "menu state: Default", "coins: 150" (and "error: ..." on a failure).
    std::vector<std::string> Lines() const;
    // "seed: 42", then the game's record: "score: 135", "touchdowns: 1", "attempts left: 0" (or
    // "score: none"), "best RunningPracticeHighScore: 135" for each best score stored, "weekly
    // score: 80" (or "weekly score: none") and "best WeeklyChallenge_Week3_GhostRush_Score: 80" for
    // each weekly best stored.
    std::vector<std::string> GameLines() const;
};

// The data folder claimed for a run.
struct DataFolderClaim {
    // The game must not start: the folder is refused or another copy of the game is using it.
    std::optional<std::string> refused;
    // The game may run, but nothing it saves will last.
    std::optional<std::string> notSaved;
    // Held (for as long as this claim or whoever takes it over lives) when the folder can be used.
    Engine::DataFolderLock lock;
};

// Starting the game: the data folder claimed (checked, one game at a time), the platform services
// a scene needs (screen, the preferences store in the data folder), the game's scene, and the
// application's focus, pause and quit signals handed to the scene's components.
class GameStartup {
public:
    static constexpr const char* PreferencesFileName = "preferences.db3";

    GameStartup() = delete;

    // Checks the application's data folder (creating it if missing), takes its lock and removes the
    // temporary files a write cut short left there. Touches nothing when the answer is refused.
    static DataFolderClaim ClaimDataFolder(Engine::Application& application);
    // Installs the Screen and a SqlitePrefsStore in the application's data folder, and forwards
    // the application's signals to the scene.
    static void InstallServices(Engine::Scene& scene);
    // Claims the data folder (see ClaimDataFolder), builds the game on a headless scene with a
    // fixed clock and runs it (see Run). Says once, at the start, when nothing will be saved.
    static GameRunReport RunHeadless(const GameRunOptions& options);
    // The same on a scene with `clock`, where `installBackend` (when given) puts the window's
    // services on the scene after the game's own services and before the game is built.
    static GameRunReport RunWith(const GameRunOptions& options, std::unique_ptr<Engine::Clock> clock,
                                 const std::function<void(Engine::Scene&)>& installBackend);
    // Builds the game on a scene with its services installed and runs it for `options.frames`
    // frames, or until the game quits, a fatal error or a stop request; then quits the application
    // (the game writes its preferences and analytics queue) and reports. `notSaved`: what the
    // claim of the data folder said.
    static GameRunReport Run(Engine::Scene& scene, const GameRunOptions& options,
                             std::optional<std::string> notSaved = std::nullopt);
    // Where the game in `scene` stands now.
    static GameRunReport Report(Engine::Scene& scene);
    // "BootMode", "MenuMode", "GameMode", "unknown", or "none" (no game or no mode yet).
    static std::string CurrentModeName(Engine::Scene& scene);
};

} // namespace Zorvex::Project
