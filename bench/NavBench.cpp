#include "bench/DetourAllocations.h"
#include "bench/FrameMeasure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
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
        for (int i = 0; i < 4; ++i) {
            auto& barrier = scene.CreateObject("Barrier");
            barrier.GetTransform().SetPosition(glm::vec3(-15.0f + 10.0f * static_cast<float>(i), 0.5f, -30.0f + 20.0f * static_cast<float>(i)));
            barrier.AddComponent<NavObstacle>()->SetSize(glm::vec3(6, 1, 1));
        }
        for (int i = 0; i < 22; ++i) {
            const float fi = static_cast<float>(i);
            auto& player = scene.CreateObject("Player" + std::to_string(i));
            player.GetTransform().SetPosition(glm::vec3(-30.0f + 3.0f * fi, 0, (i % 2 ? -1.0f : 1.0f) * 20.0f));
            auto* agent = player.AddComponent<NavAgent>();
            agent->SetSpeed(7.5f);
            agent->SetAngularSpeed(720.0f);
            agent->SetStoppingDistance(0.5f);
            agents.push_back(agent);
            targets.push_back(&scene.CreateObject("Target" + std::to_string(i)).GetTransform());
        }
        for (int i = 0; i < 240; ++i) Frame();  // warm up: paths, buffers, carving
    }

    void Frame() {
        time += 1.0f / 60.0f;
        for (size_t i = 0; i < agents.size(); ++i) {
            const float phase = time * 0.5f + static_cast<float>(i) * 0.3f;
            const glm::vec3 target(30.0f * std::cos(phase), 0, 70.0f * std::sin(phase));
            targets[i]->SetPosition(target);
            agents[i]->SetDestination(target);
        }
        scene.Step(1.0 / 60.0);
    }
};

void BM_NavigationFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const BenchSupport::DetourAllocations detour;
    Field field;
    BenchSupport::MeasureFrames(state, [&field] { field.Frame(); }, BenchSupport::DetourAllocations::Count());
}
BENCHMARK(BM_NavigationFrame)->Unit(benchmark::kMicrosecond);

} // namespace
