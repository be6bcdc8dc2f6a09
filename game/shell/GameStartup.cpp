/*
 * Sets up a scene's services, runs the game headless for a number of frames and sums up where it
 * got to. RunHeadless ties it together: services first, then the scene, then frames until the
 * limit or a fatal error, then the report and the quit. The report is drawn from the live scene
 * through its GameController, so it must be taken while the scene exists.
 */
#include "game/shell/GameStartup.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "framework/AppController.h"
#include "framework/RoutineUtils.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/ScreenOrientationStack.h"
#include "game/data/AnalyticsManager.h"
#include "game/data/DataManager.h"
#include "game/data/ImageCacheManager.h"
#include "game/shell/BootMode.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/shell/GameScene.h"
#include "game/shell/MenuMode.h"

#include <memory>
#include <typeinfo>

namespace Zorvex::Project {

namespace {

std::string ModeName(const Tandrel::Mode* mode) {
    // typeid on a dereferenced null pointer throws, so the case of no mode is answered first.
    if (!mode) return "none";
    if (typeid(*mode) == typeid(BootMode)) return "BootMode";
    if (typeid(*mode) == typeid(MenuMode)) return "MenuMode";
    if (typeid(*mode) == typeid(GameMode)) return "GameMode";
    return "unknown";
}

std::string StateName(MenuState state) {
    const auto name = Tandrel::EnumUtils::GetName(state);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(state));
}

} // namespace

std::vector<std::string> GameRunReport::Lines() const {
    std::vector<std::string> lines{
        "frames: " + std::to_string(frames),
        "mode: " + mode,
        "menu state: " + menuState,
        "coins: " + (coins ? std::to_string(*coins) : std::string("unknown")),
    };
    if (failure) lines.push_back("error: " + *failure);
    return lines;
}

void GameStartup::InstallServices(Engine::Scene& scene, const GameRunOptions& options) {
    auto& application = scene.Service<Engine::Application>();
    // The folder must be set before PersistentDataPath is read below, or the preferences store
    // would be given a path in the default one.
    if (options.dataDir) application.SetPersistentDataPath(*options.dataDir);
    scene.Service<Engine::Screen>();
    scene.SetService<Engine::PrefsStore>(
        std::make_unique<Engine::SqlitePrefsStore>(application.PersistentDataPath() / PreferencesFileName));
    // The application's signals reach the components (the composition root writes the preferences).
    application.FocusChanged += [&scene](bool hasFocus) { scene.BroadcastApplicationFocus(hasFocus); };
    application.PauseChanged += [&scene](bool paused) { scene.BroadcastApplicationPause(paused); };
    application.Quitting += [&scene] { scene.BroadcastApplicationQuit(); };
}

GameRunReport GameStartup::Report(Engine::Scene& scene) {
    GameRunReport report;
    report.frames = scene.GetTime().frameCount();
    // A fallback: when the current mode is a menu, its own state replaces this further down.
    report.menuState = StateName(MenuMode::LastMenuState());
    GameController* root = scene.FindObjectOfType<GameController>(true);
    if (!root) {
        report.mode = "none";
        report.failure = "the scene has no game controller";
        return report;
    }
    const Tandrel::Mode* mode = root->ModeManager() ? root->ModeManager()->CurrentMode() : nullptr;
    report.mode = ModeName(mode);
    if (const auto* menu = dynamic_cast<const MenuMode*>(mode)) report.menuState = StateName(menu->State());
    // Without a data manager coins stays empty and Lines prints "coins: unknown", which differs
    // from a balance of 0.
    if (const Project::DataManager* data = root->DataManager()) report.coins = data->GetCurrencyAmount();
    report.failure = root->FatalError();
    return report;
}

GameRunReport GameStartup::RunHeadless(const GameRunOptions& options) {
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>(), options.seed);
    InstallServices(scene, options);
    GameScene::Build(scene);
    const GameController* root = scene.FindObjectOfType<GameController>(true);
    // With the default options this runs up to 600 frames, fewer if the root reports a fatal
    // error. Without a root the condition stays false and nothing stops the run early.
    scene.RunUntil([root] { return root && root->FatalError().has_value(); }, options.frames);
    GameRunReport report = Report(scene);
    // Quitting after the report keeps the quit handlers from changing what is reported. It has to
    // happen before the return, which destroys the scene they act on.
    scene.Service<Engine::Application>().Quit();
    return report;
}

void GameStartup::ResetProcessState() {
    AnalyticsManager::ResetForTests();
    ImageCacheManager::ResetForTests();
}

} // namespace Zorvex::Project
