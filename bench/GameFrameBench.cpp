#include "bench/AllocationCounter.h"
#include "bench/DetourAllocations.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapProbe.h"
#include "framework/ModeManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/GameScene.h"
#include "game/GameStartup.h"
#include "game/core/controller/ChallengeController.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/logic/ChallengeLogicBase.h"
#include "game/core/logic/GameState.h"
#include "game/core/plays/Play.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <time.h>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

struct GameRow {
    const char* name;
    ChallengeType type;
    const char* goalRecord;
};

constexpr GameRow Games[] = {
#define KORVO_BENCH_GAME(Row, Type, GoalRecord) {#Row, ChallengeType::Type, GoalRecord},
#include "bench/GameFrameGames.def"
#undef KORVO_BENCH_GAME
};

// Frames of the game measured per row: five minutes of play.
constexpr int MeasuredFrames = 60 * 60 * 5;

// Microseconds of processor time this thread has used: unlike the wall clock, it does not count
// the time the thread waited for a core on a busy machine.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A player who knows no game in particular: holds up all the time, presses "Fire1" every second,
// and every four seconds touches the field below the middle of the screen and drags half a second
// toward the bottom (a snap, a pull back, a throw in a passing game), unless the HUD's snap button
// takes a tap then: that four seconds' touch is a tap on it.
class GenericPlayer {
public:
    static constexpr int FirePeriod = 60;
    static constexpr int DragPeriod = 240;
    static constexpr int DragFrames = 30;

    void Feed(Input& input, int64_t frame, Scene& scene, const SceneObject* snapButton) {
        input.SetAxis("Vertical", 1.0f);
        input.SetButton("Fire1", frame % FirePeriod == 0);
        const int64_t inDrag = frame % DragPeriod;
        if (inDrag == 0) _tapping = snapButton && TapProbe::Reaches(scene, *snapButton);
        if (_tapping) {
            if (inDrag == 0) _tapAt = TapProbe::Centre(*snapButton);
            if (inDrag <= 1) input.InjectTouch(0, inDrag == 0 ? TouchPhase::Began : TouchPhase::Ended, _tapAt);
            return;
        }
        const glm::vec2 at = From + glm::vec2(0.0f, -10.0f * static_cast<float>(std::min<int64_t>(inDrag, DragFrames)));
        if (inDrag == 0) input.InjectTouch(0, TouchPhase::Began, at);
        else if (inDrag < DragFrames) input.InjectTouch(0, TouchPhase::Moved, at);
        else if (inDrag == DragFrames) input.InjectTouch(0, TouchPhase::Ended, at);
    }

private:
    // Headless screens are 2048 x 1536, y up from the bottom: the field in front of the offence.
    static constexpr glm::vec2 From{1024.0f, 620.0f};
    bool _tapping = false;
    glm::vec2 _tapAt{0.0f};
};

// The whole game on a headless scene, booted to the home screen as a player who has been through
// the first run and seen the game's how-to-play pictures, then in the row's game.
class GameSession {
public:
    explicit GameSession(const GameRow& row)
        : _row(row), _data(std::filesystem::temp_directory_path() / (std::string("korvo-bench-game-") + row.name)) {
        std::filesystem::remove_all(_data);
        _scene = std::make_unique<Scene>(std::make_unique<FixedStepClock>(), 1);
        _scene->Service<Application>().SetPersistentDataPath(_data);
        GameStartup::InstallServices(*_scene);
        PrefsStore& prefs = *_scene->FindService<PrefsStore>();
        for (const char* flag : {"__cftux", "__cftuxNew", "FTUXTutorial"}) prefs.SetInt(flag, 1);
        // An arcade game's how-to-play flag is the name of its challenge type.
        if (const auto name = Zorvex::Tandrel::EnumUtils::GetName(row.type)) prefs.SetInt(*name, 1);
        GameScene::Build(*_scene);
        for (int i = 0; i < 600 && GameStartup::CurrentModeName(*_scene) != "MenuMode"; ++i) _scene->Step();
    }
    ~GameSession() {
        _scene->Service<Application>().Quit();
        _scene.reset();
        std::filesystem::remove_all(_data);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Into the game as the arcade starts one: the game mode builds the type's registered controller.
    bool Start() {
        auto goal = ChallengeGoalData::Load(_row.goalRecord);
        if (!goal) return false;
        // The weekly games share one how-to-play flag, which the weekly manager clears at boot when
        // it finds a new week: without it a weekly row would measure its pictures.
        _scene->FindService<PrefsStore>()->SetInt(std::string(UserDefines::Keys::PLAYER_HAS_SEEN_WEEKLYCHALLENGE_TUTORIAL), 1);
        goal->assignedChallengeType = _row.type;
        goal->goalType = GoalType::Attempts;
        goal->attemptAmount = 1000000;  // the game goes on while it is measured
        goal->goalAmount = 1000000;     // (a drive ends at its goal)
        GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, _row.type});
        return true;
    }

    // The game's logic, while the game is on.
    ChallengeLogicBase* Logic() const {
        ChallengeController* controller = Controller();
        return controller ? controller->logicBase() : nullptr;
    }
    // The game's score record, while the game is on.
    std::optional<ChallengeScore> Score() const {
        const ChallengeController* controller = Controller();
        return controller ? controller->Score() : std::nullopt;
    }
    // The HUD's snap button, while the game is on.
    const SceneObject* SnapButton() const {
        const ChallengeController* controller = Controller();
        const BaseGameOverlayView* hud = controller ? controller->gameOverlay() : nullptr;
        const Button* button = hud ? hud->SnapButton() : nullptr;
        return button ? &button->GetSceneObject() : nullptr;
    }

    Scene& GetScene() const { return *_scene; }

private:
    static ChallengeController* Controller() {
        const GameController* root = GameController::Instance();
        auto* mode = root ? dynamic_cast<GameMode*>(root->ModeManager()->CurrentMode()) : nullptr;
        return mode ? dynamic_cast<ChallengeController*>(mode->Controller()) : nullptr;
    }

    const GameRow& _row;
    std::filesystem::path _data;
    std::unique_ptr<Scene> _scene;
};

// What a frame changed of the game, to tell the steady frames from those where something happens
// once: a template built, a routine, tween or delayed call started (a wipe, a call-out, a
// celebration, a defender deciding to tackle), a play set up, snapped or ended, the score or the
// attempts changed (a ball landing in a game of several balls in the air).
struct Landmarks {
    int64_t templates = 0;
    int64_t routines = 0;
    int64_t tweens = 0;
    int64_t delayedCalls = 0;
    const Play* play = nullptr;
    GameState state = GameState::Idle;
    int score = 0;
    int touchdowns = 0;
    int attempts = 0;
    bool inGame = false;

    static Landmarks Of(const GameSession& session) {
        Landmarks marks;
        Scene& scene = session.GetScene();
        marks.templates = scene.TemplatesInstantiated();
        marks.routines = scene.Service<Routines>().StartedCount();
        marks.tweens = scene.Service<Tweens>().StartedCount();
        marks.delayedCalls = scene.Service<DelayedCalls>().ScheduledCount();
        if (const ChallengeLogicBase* logic = session.Logic()) {
            marks.inGame = true;
            marks.play = logic->currentAnyPlay();
            marks.state = logic->state();
        }
        if (const std::optional<ChallengeScore> score = session.Score()) {
            marks.score = score->score;
            marks.touchdowns = score->touchdowns;
            marks.attempts = score->attempts;
        }
        return marks;
    }
    bool operator==(const Landmarks&) const = default;
};

// The row's game played by the generic player, frame by frame. A frame that builds a template,
// starts a routine, a tween or a delayed call, sets up, snaps or ends a play (the logic's state
// changes) or leaves the game is an event frame, counted apart; every other frame only runs what
// runs already, a steady one, where the goal is no heap allocation at all.
void BM_GameFrame(benchmark::State& state, const GameRow* row) {
    Log::SetConsoleEnabled(false);
    const BenchSupport::DetourAllocations detour;
    GameSession session(*row);
    if (!session.Start()) {
        state.SkipWithError("the goal record does not load");
        return;
    }
    GenericPlayer player;
    int64_t frame = 0;
    // The player's input stands for the platform's: it is fed before a frame and not measured.
    const auto feed = [&] { player.Feed(Input::Of(session.GetScene()), frame++, session.GetScene(), session.SnapButton()); };
    const auto step = [&] {
        feed();
        session.GetScene().Step();
    };
    // Through the curtain and the intro to the first play that waits for the player.
    for (int i = 0; i < 60 * 30 && !(session.Logic() && session.Logic()->state() == GameState::Ready); ++i) step();
    if (!session.Logic()) {
        state.SkipWithError("the game did not start");
        return;
    }

    const auto allocations = [] { return AllocationCounter::Count() + *BenchSupport::DetourAllocations::Count(); };
    double total = 0.0;
    double worstSteady = 0.0;
    double worstSteadyCpu = 0.0;
    double worstEvent = 0.0;
    int64_t frames = 0;
    int64_t steadyFrames = 0;
    uint64_t steadyAllocations = 0;
    int64_t plays = 0;
    int64_t restarts = 0;
    // Frames since the last restart while the new game is not on yet; -1 in a game.
    int sinceRestart = -1;
    constexpr int RestartPatience = 600;
    Landmarks before = Landmarks::Of(session);
    for (auto _ : state) {
        feed();
        const uint64_t allocated = allocations();
        const double cpuStart = ThreadMicroseconds();
        const auto start = std::chrono::steady_clock::now();
        session.GetScene().Step();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        const double cpu = ThreadMicroseconds() - cpuStart;
        const uint64_t made = allocations() - allocated;
        const Landmarks after = Landmarks::Of(session);
        total += us;
        ++frames;
        // Frames out of the game (a game that ended going round to the next) are not the game's.
        if (after == before && after.inGame) {
            ++steadyFrames;
            steadyAllocations += made;
            worstSteady = std::max(worstSteady, us);
            worstSteadyCpu = std::max(worstSteadyCpu, cpu);
        } else {
            worstEvent = std::max(worstEvent, us);
            // A play that had started and is over now.
            if (before.inGame && before.state == GameState::InProgress && after.state != GameState::InProgress) ++plays;
        }
        if (after.inGame) {
            sinceRestart = -1;
        } else if (sinceRestart < 0 || ++sinceRestart > RestartPatience) {
            // The game ended after all: a new one, as play again would, once; the mode takes some
            // frames to change.
            state.PauseTiming();
            ++restarts;
            sinceRestart = 0;
            session.Start();
            state.ResumeTiming();
        }
        before = after;
    }
    state.counters["mean_us"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["worst_steady_us"] = worstSteady;
    state.counters["worst_steady_cpu_us"] = worstSteadyCpu;
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["plays"] = static_cast<double>(plays);
    state.counters["event_frames"] = static_cast<double>(frames - steadyFrames);
    state.counters["worst_event_us"] = worstEvent;
    if (restarts > 0) state.counters["restarts"] = static_cast<double>(restarts);
    state.SetItemsProcessed(frames);
}

const bool Registered = [] {
    for (const GameRow& row : Games)
        benchmark::RegisterBenchmark((std::string("BM_GameFrame/") + row.name).c_str(), BM_GameFrame, &row)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(MeasuredFrames);
    return true;
}();

} // namespace
