#include "bench/DetourAllocations.h"
#include "bench/FieldPieces.h"
#include "bench/FrameMeasure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using namespace BenchSupport;

// A whole field frame of a game: 22 players navigating after moving targets around four barriers,
// each with a body that 40 trigger volumes watch; 22 line casts and one sphere cast a frame.
struct Field {
    Scene scene;
    Physics& physics = scene.Service<Physics>();
    std::vector<NavAgent*> agents;
    std::vector<Transform*> targets;
    std::array<RaycastHit, 16> hits{};
    float time = 0.0f;

    Field() {
        AddFieldSurface(scene).AddComponent<NavSource>()->SetBox(glm::vec3(0, -0.1f, 0), glm::vec3(10, 0.2f, 10));
        scene.Service<NavWorld>().Bake();
        AddBarriers(scene);
        AddTriggerVolumes(scene);
        for (int i = 0; i < 22; ++i) {
            NavAgent& agent = AddChaser(scene, i);
            SceneObject& player = agent.GetSceneObject();
            player.SetLayer(ReceiverLayer);
            auto* body = player.AddComponent<CapsuleCollider>();
            body->SetHeight(2.0f);
            body->SetRadius(0.5f);
            player.AddComponent<TriggerCounter>();
            agents.push_back(&agent);
            targets.push_back(&scene.CreateObject("Target" + std::to_string(i)).GetTransform());
        }
        // Warm up: paths, carving and every buffer meet their largest frame here.
        for (int i = 0; i < 2400; ++i) Frame();
    }

    void Frame() {
        time += 1.0f / 60.0f;
        Chase(agents, targets, time);
        scene.Step(1.0 / 60.0);
        const int found = CastAcrossField(physics, agents.size(), [this](size_t i) { return agents[i]->GetTransform().Position() + glm::vec3(0, 1, 0); }, hits);
        benchmark::DoNotOptimize(found);
    }
};

void BM_FieldFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const DetourAllocations detour;
    Field field;
    MeasureFrames(state, [&field] { field.Frame(); }, DetourAllocations::Count());
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

} // namespace
