#include "bench/FrameMeasure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// A component with a per-frame hook doing a little arithmetic, as game logic does.
struct Spinner : Component {
    float angle = 0;
    void OnUpdate() override { angle += 90.0f * Time::DeltaTime(); }
};

// Hosts a routine that alternates between frame and timed waits forever.
struct Blinker : Component {
    int blinks = 0;
    Routine Blink() {
        for (;;) {
            co_await NextFrame();
            ++blinks;
            co_await WaitSeconds(0.05);
        }
    }
};

struct World {
    Scene scene;
    std::vector<SceneObject*> tweened;

    World() {
        for (int i = 0; i < 1000; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
        for (int i = 0; i < 200; ++i) {
            auto* blinker = scene.CreateObject("blinker").AddComponent<Blinker>();
            StartRoutine(*blinker, blinker->Blink());
        }
        for (int i = 0; i < 200; ++i) {
            SceneObject& o = scene.CreateObject("tweened");
            Tween::Move(o, glm::vec3(static_cast<float>(i), 1, 0), 1.0f).SetLoops(-1, LoopType::PingPong);
            tweened.push_back(&o);
        }
        // Warm up: starts, first steps and buffers grow here, not in the measured frames.
        scene.RunFrames(120);
    }
};

void BM_SteadyFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world;
    BenchSupport::MeasureFrames(state, [&world] { world.scene.Step(); });
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
