/*
 * Builds the jet flyover as a root with two children: a formation of jets that moves as one, and a
 * fixed target point. The jets share one mesh and one material, and each carries its own smoke
 * trail. The flyby component on the root receives the formation, the target and the flight values
 * once both children exist.
 */
#include "game/core/field/templates/FlyBy_Standard.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/field/flyover/FlybyAircraft.h"
#include "game/core/field/flyover/JetFormationFlyby.h"
#include "game/core/field/templates/FieldBuild.h"

#include <vector>

namespace Zorvex::Project::FieldTemplateBuilders {

using Engine::MeshPrimitives;

namespace {

// Nose toward +z.
std::shared_ptr<Engine::Mesh> JetMesh() {
    using FieldBuild::Place;
    std::vector<MeshPrimitives::Part> parts;
    // Turning by 90 degrees about x lays the capsule's length along z, the direction of flight.
    parts.push_back({MeshPrimitives::Capsule(0.6f, 7.0f, 12), Place({0, 0, 0}, {90, 0, 0})});
    parts.push_back({MeshPrimitives::Box({7.0f, 0.15f, 2.2f}), Place({0, 0, -0.6f})});
    parts.push_back({MeshPrimitives::Box({2.6f, 0.12f, 1.0f}), Place({0, 0.1f, -3.0f})});
    parts.push_back({MeshPrimitives::Box({0.12f, 1.6f, 1.2f}), Place({0, 0.8f, -2.9f})});
    parts.push_back({MeshPrimitives::Sphere(0.45f, 10), Place({0, 0.45f, 1.4f}, {}, {1, 0.8f, 1.8f})});
    return MeshPrimitives::Merge(parts, "Jet");
}

} // namespace

Engine::SceneObject& BuildFlyByStandard(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FlyBy_Standard");
    Engine::Transform* top = &root.GetTransform();

    Engine::SceneObject& formation = scene.CreateObject("Formation", top);
    formation.GetTransform().SetLocalPosition({0.0f, 30.0f, -230.0f});
    const auto jet = JetMesh();
    const auto body = FieldBuild::ColorMaterial("Jet", {0.62f, 0.66f, 0.72f, 1.0f});
    // Each pair sits 7 units further out, 1 lower and 7 further back than the one ahead, with the
    // leader at the formation's origin.
    const glm::vec3 slots[] = {{0, 0, 0}, {-7, -1, -7}, {7, -1, -7}, {-14, -2, -14}, {14, -2, -14}};
    // Read with the same index as the slots, so the two lists must be equally long. The leader
    // trails white, the jets at negative x red and those at positive x blue.
    const Engine::Color smoke[] = {{1, 1, 1, 0.8f}, {0.9f, 0.2f, 0.2f, 0.8f}, {0.2f, 0.3f, 0.9f, 0.8f}, {0.9f, 0.2f, 0.2f, 0.8f},
                                   {0.2f, 0.3f, 0.9f, 0.8f}};
    for (size_t i = 0; i < std::size(slots); ++i) {
        Engine::MeshRenderer& plane = FieldBuild::MeshObject(scene, "Jet", &formation.GetTransform(), jet, body, slots[i]);
        Engine::SceneObject& trail = scene.CreateObject("Trail", &plane.GetTransform());
        // The tail pieces end at z = -3.5, so the smoke starts half a unit behind them.
        trail.GetTransform().SetLocalPosition({0.0f, 0.0f, -4.0f});
        auto* particles = trail.AddComponent<Engine::ParticleSystem>();
        particles->startColor = smoke[i];
        particles->startSpeed = 0.5f;
        particles->startSize = 1.2f;
        particles->startLifetime = 2.0f;
        particles->shapeRadius = 0.3f;
        // At 40 particles a second, each living 2 seconds, a trail settles at about 80 particles,
        // or 400 for the whole formation.
        particles->rateOverTime = Engine::ParticleCurve(40.0f);
        plane.GetSceneObject().AddComponent<FlybyAircraft>()->SetEffects(&trail);
    }
    // Only the formation is switched off; the root, which holds the flyby component, stays active.
    formation.SetActive(false);

    // Placed under the root and not under the formation, so it stays put while the jets move. From
    // the start it lies 370 units along z and 25 higher.
    Engine::SceneObject& target = FieldBuild::Marker(scene, "Target", top, {0.0f, 55.0f, 140.0f});

    JetFormationFlyby::Settings settings;
    settings.formation = &formation;
    settings.targetPoint = &target;
    settings.flightSpeed = 75.0f;
    settings.startAngle = 0.0f;
    settings.endingAngle = -12.0f;
    root.AddComponent<JetFormationFlyby>()->Configure(settings);
    return root;
}

} // namespace Zorvex::Project::FieldTemplateBuilders
