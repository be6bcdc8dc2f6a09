#include "bench/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/ModeManager.h"
#include "game/core/logic/GameState.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/running/RunningController.h"
#include "game/games/running/RunningLogic.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameScene.h"
#include "game/GameStartup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

using namespace Engine;
using namespace Zorvex::Project;

namespace {

// The running game on the whole game scene, headless: the stadium, the formation of fourteen
// figures navigating against each other (tackle and block checks), the HUD with its trackers and
// joystick, the camera following the runner.
struct RunningGame {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "korvo-bench-running";
    std::unique_ptr<Scene> scene;

    RunningGame() {
        std::filesystem::remove_all(data);
        scene = std::make_unique<Scene>(std::make_unique<FixedStepClock>(), 1);
        scene->Service<Application>().SetPersistentDataPath(data);
        GameStartup::InstallServices(*scene);
        for (const char* flag : {"__cftux", "__cftuxNew", "FTUXTutorial", "Running"})
            scene->FindService<PrefsStore>()->SetInt(flag, 1);
        GameScene::Build(*scene);
        for (int i = 0; i < 600 && GameStartup::Report(*scene).mode != "MenuMode"; ++i) scene->Step();
        auto goal = std::make_shared<ChallengeGoalData>();
        goal->assignedChallengeType = ChallengeType::Running;
        goal->goalType = GoalType::Attempts;
        goal->attemptAmount = 1000000;  // the game never ends while measured
        GameController::Instance()->ModeManager()->ChangeMode<GameMode>({goal, ChallengeType::Running});
    }
    ~RunningGame() {
        scene->Service<Application>().Quit();
        scene.reset();
        std::filesystem::remove_all(data);
    }

    RunningLogic* Logic() const {
        Zorvex::Tandrel::Mode* mode = GameController::Instance()->ModeManager()->CurrentMode();
        auto* game = dynamic_cast<GameMode*>(mode);
        auto* controller = game ? dynamic_cast<RunningController*>(game->Controller()) : nullptr;
        return controller ? controller->Logic() : nullptr;
    }

    // The runner goes for the goal line, weaving.
    void Steer(float time) {
        Input& input = Input::Of(*scene);
        input.SetAxis("Horizontal", std::sin(time * 1.7f));
        input.SetAxis("Vertical", 1.0f);
    }

    // Frames until a play has been snapped and has run `warmUp` frames.
    void UntilPlaying(int warmUp) {
        for (int i = 0; i < 60 * 60; ++i) {
            Steer(static_cast<float>(i) / 60.0f);
            scene->Step();
            const RunningLogic* logic = Logic();
            if (logic && logic->state() == GameState::InProgress && --warmUp <= 0) return;
        }
    }
};

// One frame of a running play between the snap and the play's end; frames outside a play (the
// wipe, the next snap) are stepped with the clock stopped and not counted.
void BM_RunningPlayFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    RunningGame game;
    game.UntilPlaying(30);
    uint64_t allocations = 0;
    int64_t frames = 0;
    int64_t playEnds = 0;
    double worst = 0.0;
    float time = 0.0f;
    for (auto _ : state) {
        const RunningLogic* logic = game.Logic();
        if (!logic || logic->state() != GameState::InProgress) {
            state.PauseTiming();
            game.UntilPlaying(30);
            state.ResumeTiming();
        }
        time += 1.0f / 60.0f;
        game.Steer(time);
        const uint64_t before = AllocationCounter::Count();
        const auto start = std::chrono::steady_clock::now();
        game.scene->Step();
        const auto end = std::chrono::steady_clock::now();
        // The frame in which the play ends (tackle, whistle, result) is not a steady one.
        const RunningLogic* after = game.Logic();
        if (!after || after->state() != GameState::InProgress) {
            ++playEnds;
            continue;
        }
        allocations += AllocationCounter::Count() - before;
        worst = std::max(worst, std::chrono::duration<double, std::micro>(end - start).count());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
    state.counters["worst_frame_us"] = worst;
    state.counters["plays_ended"] = static_cast<double>(playEnds);
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_RunningPlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
