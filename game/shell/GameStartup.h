#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Zorvex::Project {

// How a run of the game is set up.
struct GameRunOptions {
    // The folder for saved progress and settings; the platform's default when none.
    std::optional<std::filesystem::path> dataDir;
    int frames = 600;
    uint64_t seed = 1;
};

// Where a run got to.
struct GameRunReport {
    int64_t frames = 0;
    std::string mode;       // "BootMode", "MenuMode", "GameMode", or "none"
    std::string menuState;  // the menu mode's state, else the state a menu would show
    std::optional<int32_t> coins;
    // Why the game could not start or load a screen; none when it ran.
    std::optional<std::string> failure;

    // "mode: MenuMode", "menu state: Default", "coins: 150" (and "error: ..." on a failure).
    std::vector<std::string> Lines() const;
};

// Starting the game: the platform services a scene needs (data folder, screen, the preferences
// store in the data folder), the game's scene, and the application's focus, pause and quit
// signals handed to the scene's components.
class GameStartup {
public:
    static constexpr const char* PreferencesFileName = "preferences.db3";

    GameStartup() = delete;

    // Installs the Application (data folder from the options), the Screen and a SqlitePrefsStore
    // in the data folder, and forwards the application's signals to the scene.
    static void InstallServices(Engine::Scene& scene, const GameRunOptions& options);
    // Builds the game on a headless scene with a fixed clock, runs `frames` frames (stopping early
    // on a fatal error), quits the application (which writes the preferences) and reports.
    static GameRunReport RunHeadless(const GameRunOptions& options);
    // Where the game in `scene` stands now.
    static GameRunReport Report(Engine::Scene& scene);
    // Test-only: forgets the process-wide state a run leaves behind (singletons, caches, the last
    // menu state), so that the next run starts as a fresh process would.
    static void ResetProcessState();
};

} // namespace Zorvex::Project
