/*
 * Measures the time and heap allocations of frames in which every agent gets a new destination.
 * Field's constructor builds and warms up the scene, so the measured loop, which calls Frame()
 * alone, leaves setup out.
 */
#include "bench/DetourAllocations.h"
#include "bench/FieldPieces.h"
#include "bench/FrameMeasure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavWorld.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// 22 players on the field chasing targets that circle it, around four barriers.
struct Field {
    Scene scene;
    std::vector<NavAgent*> agents;
    std::vector<Transform*> targets;
    float time = 0.0f;

    Field() {
        scene.CreateObject("Field").AddComponent<NavSource>()->SetBox(glm::vec3(0, -0.1f, 0), glm::vec3(80, 0.2f, 180));
        scene.Service<NavWorld>().Bake();
        BenchSupport::AddBarriers(scene);
        for (int i = 0; i < 22; ++i) {
            agents.push_back(&BenchSupport::AddChaser(scene, i));
            targets.push_back(&scene.CreateObject("Target" + std::to_string(i)).GetTransform());
        }
        // These 240 frames are four seconds of game time, in which each target moves 2 radians
        // along its loop.
        for (int i = 0; i < 240; ++i) Frame();  // warm up: paths, buffers, carving
    }

    void Frame() {
        time += 1.0f / 60.0f;
        BenchSupport::Chase(agents, targets, time);
        scene.Step(1.0 / 60.0);
    }
};

void BM_NavigationFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    // Declared before the field, so the hook is set before the bake and outlives the scene, whose
    // Detour memory is then freed through it.
    const BenchSupport::DetourAllocations detour;
    Field field;
    BenchSupport::MeasureFrames(state, [&field] { field.Frame(); }, BenchSupport::DetourAllocations::Count());
}
BENCHMARK(BM_NavigationFrame)->Unit(benchmark::kMicrosecond);

} // namespace
