#include "game/GameStartup.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/SafeFileWriter.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "framework/AppController.h"
#include "framework/ModeManager.h"
#include "framework/RoutineUtils.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/ScreenOrientationStack.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/DateText.h"
#include "game/data/services/ImageCacheManager.h"
#include "game/shell/BootMode.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameScene.h"
#include "game/shell/MenuMode.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Zorvex::Project {

namespace {

// Every game's best score, in the order the arcade lists the games.
constexpr std::string_view BestScoreKeys[] = {
    UserDefines::Keys::KickingPracticeHighScore,   UserDefines::Keys::ThrowingPracticeHighScore,
    UserDefines::Keys::RunningPracticeHighScore,   UserDefines::Keys::ThrowingChallengeHighScore,
    UserDefines::Keys::CatchingChallengeHighScore, UserDefines::Keys::InterceptionPracticeHighScore,
};

// "WeeklyChallenge_Week{0}_{1}_Score": listed by what comes before the week, kept by what comes
// after the challenge (the visited keys share the prefix).
constexpr std::string_view WeeklyScoreKeyPattern = WeeklyChallengeManager::PLAYER_PREF_SCORE_KEY;
constexpr std::string_view WeeklyScoreKeyPrefix = WeeklyScoreKeyPattern.substr(0, WeeklyScoreKeyPattern.find("{0}"));
constexpr std::string_view WeeklyScoreKeySuffix = WeeklyScoreKeyPattern.substr(WeeklyScoreKeyPattern.find("{1}") + 3);

bool IsWeeklyScoreKey(std::string_view key) {
    return key.size() > WeeklyScoreKeyPrefix.size() + WeeklyScoreKeySuffix.size() && key.ends_with(WeeklyScoreKeySuffix);
}

std::string ModeName(const Tandrel::Mode* mode) {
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

// SQLite opens no file whose journal's path would be longer than its file system allows.
std::optional<std::string> TooLongForSqlite(const std::filesystem::path& file) {
    constexpr size_t JournalSuffix = std::char_traits<char>::length("-journal");
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const size_t limit = vfs ? static_cast<size_t>(vfs->mxPathname) : 512;
    const size_t length = file.string().size();
    if (length + JournalSuffix <= limit) return std::nullopt;
    return fmt::format("the path of {} is too long for SQLite ({} characters, at most {})", file.string(), length,
                       limit - JournalSuffix);
}

// Noon of `date`, then the scene's real time since it started: a headless run reads the same
// times every time, and a run of a few hours stays on the day it was given.
Engine::LocalClock GameClockFrom(Engine::Scene& scene, std::optional<Engine::LocalDateTime> date) {
    if (!date) return {};
    const Engine::LocalDateTime noon = DateText::StartOfDay(*date) + std::chrono::hours(12);
    return [&scene, noon] {
        const std::chrono::duration<double> elapsed(scene.GetTime().realtimeSinceStartup());
        return noon + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    };
}

} // namespace

std::vector<std::string> GameRunReport::Lines() const {
    std::string coinsText = coins ? std::to_string(*coins) : std::string("unknown");
    if (savedDataUnreadable) coinsText = "unknown (saved data could not be read)";
    std::vector<std::string> lines{
        "frames: " + std::to_string(frames),
        "mode: " + mode,
        "menu state: " + menuState,
        "coins: " + coinsText,
    };
    if (failure) lines.push_back("error: " + *failure);
    return lines;
}

std::vector<std::string> GameRunReport::GameLines() const {
    std::vector<std::string> lines;
    if (seed) lines.push_back("seed: " + std::to_string(*seed));
    if (score) {
        lines.push_back("score: " + std::to_string(score->score));
        lines.push_back("touchdowns: " + std::to_string(score->touchdowns));
        lines.push_back("attempts left: " + std::to_string(score->attempts));
    } else {
        lines.emplace_back("score: none");
    }
    for (const auto& [key, value] : bestScores) lines.push_back("best " + key + ": " + std::to_string(value));
    lines.push_back("weekly score: " + (weeklyScore ? std::to_string(*weeklyScore) : std::string("none")));
    for (const auto& [key, value] : weeklyBestScores) lines.push_back("best " + key + ": " + std::to_string(value));
    return lines;
}

DataFolderClaim GameStartup::ClaimDataFolder(Engine::Application& application) {
    DataFolderClaim claim;
    const Engine::DataFolderCheck check = application.CheckPersistentDataFolder();
    if (check.verdict == Engine::DataFolderVerdict::Refused) {
        claim.refused = check.reason;
        return claim;
    }
    if (check.verdict == Engine::DataFolderVerdict::Unusable) {
        // Nothing can be written there, so there is nothing for a second copy to spoil either.
        claim.notSaved = check.reason;
        return claim;
    }
    const std::filesystem::path& folder = application.PersistentDataPath();
    claim.lock = Engine::DataFolderLock::Take(folder);
    if (claim.lock.Result() == Engine::DataFolderLock::Outcome::InUse) {
        claim.refused = "another copy of the game is using " + folder.string();
        return claim;
    }
    if (!claim.lock.Held()) {
        claim.refused = "the data folder cannot be locked against a second copy of the game: " + claim.lock.Error();
        return claim;
    }
    // Only now that no other copy of the game can be writing there.
    Engine::SafeFileWriter::RemoveLeftovers(folder);
    // The longest name of the SQLite files the game keeps there.
    claim.notSaved = TooLongForSqlite(folder / PreferencesFileName);
    return claim;
}

void GameStartup::InstallServices(Engine::Scene& scene) {
    auto& application = scene.Service<Engine::Application>();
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
    report.menuState = StateName(MenuMode::LastMenuState());
    if (const auto* store = scene.FindService<Engine::PrefsStore>()) {
        report.savedDataUnreadable = store->ReadFailed();
        if (store->AnySaveFailed()) report.notSaved = "the preferences could not be written";
        for (const std::string_view key : BestScoreKeys)
            if (store->HasKey(key)) report.bestScores.emplace_back(key, store->GetInt(key, -1));
        for (const std::string& key : store->KeysStartingWith(WeeklyScoreKeyPrefix))
            if (IsWeeklyScoreKey(key)) report.weeklyBestScores.emplace_back(key, store->GetInt(key, 0));
    }
    GameController* root = scene.FindObjectOfType<GameController>(true);
    if (!root) {
        report.mode = "none";
        report.failure = "the scene has no game controller";
        return report;
    }
    const Tandrel::Mode* mode = root->ModeManager() ? root->ModeManager()->CurrentMode() : nullptr;
    report.mode = ModeName(mode);
    const auto* game = dynamic_cast<const GameMode*>(mode);
    report.score = game && game->Controller() ? game->Controller()->Score() : root->LastGameScore();
    if (const auto* menu = dynamic_cast<const MenuMode*>(mode)) report.menuState = StateName(menu->State());
    if (const WeeklyChallengeManager* weekly = root->WeeklyChallengeManager()) report.weeklyScore = weekly->HandedScore();
    // A balance read from nowhere is not the player's: it is not reported as if it were.
    if (const Project::DataManager* data = root->DataManager(); data && !report.savedDataUnreadable)
        report.coins = data->GetCurrencyAmount();
    report.failure = root->FatalError();
    return report;
}

std::string GameStartup::CurrentModeName(Engine::Scene& scene) {
    const GameController* root = scene.FindObjectOfType<GameController>(true);
    return ModeName(root && root->ModeManager() ? root->ModeManager()->CurrentMode() : nullptr);
}

GameRunReport GameStartup::Run(Engine::Scene& scene, const GameRunOptions& options, std::optional<std::string> notSaved) {
    GameScene::Build(scene, GameClockFrom(scene, options.date));
    auto& application = scene.Service<Engine::Application>();
    const GameController* root = scene.FindObjectOfType<GameController>(true);
    const auto ended = [&] { return application.IsQuitting() || (root && root->FatalError().has_value()); };
    const auto stopRequested = [&] { return options.stopRequested && options.stopRequested(); };
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (ended()) break;
        scene.Step();
        // Taken at the end of a frame, so a run that a request (a signal) ends has always started.
        if (stopRequested()) break;
    }
    // The normal way out, whatever ended the run: the game writes what it keeps on quitting.
    application.Quit();

    GameRunReport report = Report(scene);
    report.seed = options.seed;
    if (notSaved) {
        report.notSaved = std::move(notSaved);  // said at the start already
    } else if (report.notSaved) {
        Engine::Log::Error("Progress was not saved: " + *report.notSaved + " (see above)");
    }
    return report;
}

GameRunReport GameStartup::RunHeadless(const GameRunOptions& options) {
    return RunWith(options, std::make_unique<Engine::FixedStepClock>(), {});
}

GameRunReport GameStartup::RunWith(const GameRunOptions& options, std::unique_ptr<Engine::Clock> clock,
                                   const std::function<void(Engine::Scene&)>& installBackend) {
    // Declared first, so it is let go only after the scene's teardown, which may still save.
    Engine::DataFolderLock lock;
    Engine::Scene scene(std::move(clock), options.seed);
    auto& application = scene.Service<Engine::Application>();
    if (options.dataDir) application.SetPersistentDataPath(*options.dataDir);
    DataFolderClaim claim = ClaimDataFolder(application);
    if (claim.refused) {
        GameRunReport report;
        report.mode = "none";
        report.refused = std::move(claim.refused);
        return report;
    }
    lock = std::move(claim.lock);
    if (claim.notSaved) Engine::Log::Error("Progress will not be saved: " + *claim.notSaved);
    InstallServices(scene);
    if (installBackend) installBackend(scene);
    if (options.prepare) options.prepare(scene);
    return Run(scene, options, std::move(claim.notSaved));
}

} // namespace Zorvex::Project
