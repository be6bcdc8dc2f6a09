#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

// What the field benchmarks share: trigger volumes with their receivers, navigation barriers, and
// players chasing targets that circle the field.
namespace BenchSupport {

// The players' layer, which the sphere casts look for.
inline constexpr int ReceiverLayer = 8;

struct TriggerCounter : Engine::Component, Engine::ITriggerReceiver {
    int calls = 0;
    void OnTriggerEnter(Engine::Collider&) override { ++calls; }
    void OnTriggerStay(Engine::Collider&) override { ++calls; }
    void OnTriggerExit(Engine::Collider&) override { ++calls; }
};


// The field's surface: a plane 80 x 180 on the field layer.
inline Engine::SceneObject& AddFieldSurface(Engine::Scene& scene) {
    Engine::SceneObject& field = scene.CreateObject("Field");
    field.SetLayer(Engine::PhysicsLayers::FieldLayer);
    field.GetTransform().SetLocalScale({8, 1, 18});
    field.AddComponent<Engine::PlaneCollider>();
    return field;
}

// The queries of a field frame: a line cast of 50 ahead from each of `from` that sees triggers, and
// one sphere cast across the field for players into `hits`. Answers how many hit.
template <class From>
int CastAcrossField(Engine::Physics& physics, size_t count, From&& from, std::span<Engine::RaycastHit> hits) {
    Engine::RaycastHit hit;
    int found = 0;
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3 start = from(i);
        found += physics.Linecast(start, start + glm::vec3(0, 0, 50), hit, Engine::PhysicsLayers::DefaultRaycastLayers,
                                  Engine::QueryTriggers::Collide);
    }
    found += physics.SphereCast(Engine::Ray({0, 20, -40}, {0, -0.3f, 1}), 0.5f, hits, 100.0f,
                                Engine::PhysicsLayers::MaskOf(ReceiverLayer), Engine::QueryTriggers::Collide);
    return found;
}

// 40 trigger spheres over the field in a 5 x 8 grid.
inline void AddTriggerVolumes(Engine::Scene& scene) {
    for (int i = 0; i < 40; ++i) {
        Engine::SceneObject& v = scene.CreateObject("Volume");
        v.GetTransform().SetPosition({static_cast<float>(i % 5) * 14.0f - 28.0f, 1.0f, static_cast<float>(i / 5) * 20.0f - 70.0f});
        auto* s = v.AddComponent<Engine::SphereCollider>();
        s->SetRadius(3.0f);
        s->SetTrigger(true);
        v.AddComponent<TriggerCounter>();
    }
}

// Four barriers carved into the navigation mesh.
inline void AddBarriers(Engine::Scene& scene) {
    for (int i = 0; i < 4; ++i) {
        auto& barrier = scene.CreateObject("Barrier");
        const float fi = static_cast<float>(i);
        barrier.GetTransform().SetPosition(glm::vec3(-15.0f + 10.0f * fi, 0.5f, -30.0f + 20.0f * fi));
        barrier.AddComponent<Engine::NavObstacle>()->SetSize(glm::vec3(6, 1, 1));
    }
}

// Player `i` on its start spot with a running back's agent.
inline Engine::NavAgent& AddChaser(Engine::Scene& scene, int i) {
    auto& player = scene.CreateObject("Player" + std::to_string(i));
    player.GetTransform().SetPosition(glm::vec3(-30.0f + 3.0f * static_cast<float>(i), 0, (i % 2 ? -1.0f : 1.0f) * 20.0f));
    auto* agent = player.AddComponent<Engine::NavAgent>();
    agent->SetSpeed(7.5f);
    agent->SetAngularSpeed(720.0f);
    agent->SetStoppingDistance(0.5f);
    return *agent;
}

// Moves each target along its loop round the field at `time` and sends its chaser after it.
inline void Chase(const std::vector<Engine::NavAgent*>& agents, const std::vector<Engine::Transform*>& targets, float time) {
    for (size_t i = 0; i < agents.size(); ++i) {
        const float phase = time * 0.5f + static_cast<float>(i) * 0.3f;
        const glm::vec3 target(30.0f * std::cos(phase), 0, 70.0f * std::sin(phase));
        targets[i]->SetPosition(target);
        agents[i]->SetDestination(target);
    }
}

} // namespace BenchSupport
