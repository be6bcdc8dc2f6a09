#include "bench/DetourAllocations.h"
#include "bench/FrameMeasure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Counter : Component, ITriggerReceiver {
    int calls = 0;
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
};

constexpr int ReceiverLayer = 8;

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
        SceneObject& field = scene.CreateObject("Field");
        field.SetLayer(PhysicsLayers::FieldLayer);
        field.GetTransform().SetLocalScale({8, 1, 18});
        field.AddComponent<PlaneCollider>();
        field.AddComponent<NavSource>()->SetBox(glm::vec3(0, -0.1f, 0), glm::vec3(10, 0.2f, 10));
        scene.Service<NavWorld>().Bake();
        for (int i = 0; i < 4; ++i) {
            auto& barrier = scene.CreateObject("Barrier");
            barrier.GetTransform().SetPosition(glm::vec3(-15.0f + 10.0f * static_cast<float>(i), 0.5f, -30.0f + 20.0f * static_cast<float>(i)));
            barrier.AddComponent<NavObstacle>()->SetSize(glm::vec3(6, 1, 1));
        }
        for (int i = 0; i < 40; ++i) {
            SceneObject& v = scene.CreateObject("Volume");
            v.GetTransform().SetPosition({static_cast<float>(i % 5) * 14.0f - 28.0f, 1.0f,
                                          static_cast<float>(i / 5) * 20.0f - 70.0f});
            auto* s = v.AddComponent<SphereCollider>();
            s->SetRadius(3.0f);
            s->SetTrigger(true);
            v.AddComponent<Counter>();
        }
        for (int i = 0; i < 22; ++i) {
            const float fi = static_cast<float>(i);
            auto& player = scene.CreateObject("Player" + std::to_string(i));
            player.SetLayer(ReceiverLayer);
            player.GetTransform().SetPosition(glm::vec3(-30.0f + 3.0f * fi, 0, (i % 2 ? -1.0f : 1.0f) * 20.0f));
            auto* agent = player.AddComponent<NavAgent>();
            agent->SetSpeed(7.5f);
            agent->SetAngularSpeed(720.0f);
            agent->SetStoppingDistance(0.5f);
            auto* body = player.AddComponent<CapsuleCollider>();
            body->SetHeight(2.0f);
            body->SetRadius(0.5f);
            player.AddComponent<Counter>();
            agents.push_back(agent);
            targets.push_back(&scene.CreateObject("Target" + std::to_string(i)).GetTransform());
        }
        // Warm up: paths, carving and every buffer meet their largest frame here.
        for (int i = 0; i < 2400; ++i) Frame();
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
        RaycastHit hit;
        int found = 0;
        for (const NavAgent* agent : agents) {
            const glm::vec3 from = agent->GetTransform().Position() + glm::vec3(0, 1, 0);
            found += physics.Linecast(from, from + glm::vec3(0, 0, 50), hit, PhysicsLayers::DefaultRaycastLayers,
                                      QueryTriggers::Collide);
        }
        found += physics.SphereCast(Ray({0, 20, -40}, {0, -0.3f, 1}), 0.5f, hits, 100.0f,
                                    PhysicsLayers::MaskOf(ReceiverLayer), QueryTriggers::Collide);
        benchmark::DoNotOptimize(found);
    }
};

void BM_FieldFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const BenchSupport::DetourAllocations detour;
    Field field;
    BenchSupport::MeasureFrames(state, [&field] { field.Frame(); }, BenchSupport::DetourAllocations::Count());
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

} // namespace
