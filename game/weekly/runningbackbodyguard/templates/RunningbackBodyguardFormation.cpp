/*
 * Assembles the game's starting formation as one object tree under its logic and hands that logic
 * its parts. The role callbacks give it the runner, his danger marker and the fullback; the
 * spawner, the swipe controls and the ball follow. The order matters: the spawner is given the
 * runner through the logic, so the figures have to be placed first.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Formation.h"
#include "game/data/constants/AssetPaths.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardLogic.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSpawner.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardSwipeControls.h"
#include "game/weekly/runningbackbodyguard/templates/RunningbackBodyguardTemplates.h"

#include <array>

namespace Zorvex::Project {

namespace {

// A red ring on the turf round the runner while a defender is in reach.
Engine::SceneObject& DangerMarker(Engine::Scene& scene, Engine::Transform& runner) {
    Engine::SceneObject& marker = scene.CreateObject("DangerMarker", &runner);
    // Raised a little above the runner's origin so that it doesn't share a plane with the turf and
    // flicker; as his child it moves with him.
    marker.GetTransform().SetLocalPosition({0.0f, 0.04f, 0.0f});
    auto* ring = marker.AddComponent<Engine::MeshRenderer>();
    ring->SetSharedMesh(Engine::MeshPrimitives::Cylinder(1.6f, 0.02f, 32));
    auto material = std::make_shared<Engine::Material>("DangerMarker", "Unlit/Color");
    material->SetColor(Engine::Material::MAIN_COLOR, {1.0f, 0.15f, 0.1f, 0.55f});
    // An alpha of 0.55 lets the turf show through only when the marker is drawn after the opaque
    // surfaces, hence the transparent queue.
    material->SetRenderQueue(Engine::Material::RENDER_QUEUE_TRANSPARENT);
    ring->SetSharedMaterial(std::move(material));
    return marker;
}

} // namespace

Engine::SceneObject& RunningbackBodyguardTemplates::BuildFormation(Engine::Scene& scene) {
    using Role = Templates::FormationRole<RunningbackBodyguardLogic>;
    using Paths = AssetPaths::Game::RunningbackBodyguard;
    auto& logic = Templates::StartFormation<RunningbackBodyguardLogic>(scene, "RunningbackBodyguardFormation");
    // The runner behind the line, his fullback at his shoulder a step ahead.
    const std::array<Role, 2> roles{
        Role::Of<Runningback>("Runningback", {0.0f, 0.0f, -4.5f}, Character::PlayerTeam::Home,
                              [&scene](RunningbackBodyguardLogic& l, Runningback& runner) {
                                  runner.GetSceneObject().AddComponent<PlayerTouchdownCelebration>();
                                  l.runner = &runner;
                                  l.SetIndicator(&DangerMarker(scene, runner.GetTransform()));
                              }),
        Role::Of<Player>("Fullback", {1.6f, 0.0f, -3.0f}, Character::PlayerTeam::Home,
                         [](RunningbackBodyguardLogic& l, Player& fullback) { l.SetFullback(&fullback); })};
    Templates::PlaceFigures<RunningbackBodyguardLogic>(scene, logic, roles);

    // The spawner and the swipe controls sit on objects of their own under the logic, so they
    // belong to the tree that is returned.
    Engine::SceneObject& spawnerObject = scene.CreateObject("Spawner", &logic.GetTransform());
    auto* spawner = spawnerObject.AddComponent<RunningbackBodyguardSpawner>();
    // This is the path under which Register files BuildOpponent, so a variant registered there
    // earlier is what gets spawned.
    spawner->SetOpponentTemplate(Engine::Resources::LoadTemplate(Paths::Opponent));
    spawner->SetRunningback(logic.GetRunningback());
    logic.SetSpawner(spawner);
    Engine::SceneObject& swipes = scene.CreateObject("SwipeControls", &logic.GetTransform());
    logic.SetSwipeControls(swipes.AddComponent<RunningbackBodyguardSwipeControls>());
    Templates::PlaceBall(scene, logic, {0.0f, 0.25f, -0.6f});
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project
