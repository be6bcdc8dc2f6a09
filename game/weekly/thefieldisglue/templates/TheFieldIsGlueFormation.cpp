/*
 * Builds the run play's formation with every figure able to stick. It fills a cast with builder
 * functions, one for each role, and the shared formation builder uses them to make the players.
 * Each function makes an ordinary figure and then adds a glue component with its particle effects;
 * the runner gets a component of his own and a third effect. The patch manager is made last,
 * because it hangs under the logic that the formation builder returns.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Runningback.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/templates/RunningPlayFormation.h"
#include "game/weekly/thefieldisglue/GluePlayer.h"
#include "game/weekly/thefieldisglue/GlueRunningBack.h"
#include "game/weekly/thefieldisglue/GlueZoneManager.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueLogic.h"
#include "game/weekly/thefieldisglue/templates/TheFieldIsGlueTemplates.h"

namespace Zorvex::Project {

namespace {

using Templates::BuildPlayerFigure;
using Templates::RunningFormationCast;

// The puddle's yellow, here nearly opaque.
constexpr Engine::Color Glue{1.0f, 0.84f, 0.3f, 0.9f};

// Makes a particle object as a child of the figure, so it moves with him, at the given height
// above his origin. It does not play by itself; the glue component is handed the effect to run.
Engine::ParticleSystem& Effect(Engine::Scene& scene, const char* name, Engine::Transform& figure, float height) {
    Engine::SceneObject& object = scene.CreateObject(name, &figure);
    object.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    auto* particles = object.AddComponent<Engine::ParticleSystem>();
    particles->playOnAwake = false;
    return *particles;
}

// The glue's part of a figure: a splash of goo as he sticks and a ripple round his feet while he is
// stuck.
template <class TGlue>
TGlue& AddGlue(Engine::Scene& scene, Player& figure) {
    Engine::Transform& at = figure.GetTransform();
    Engine::ParticleSystem& splash = Effect(scene, "GlueSplash", at, 0.3f);
    splash.loop = false;
    splash.duration = 0.35f;
    splash.startColor = Glue;
    splash.startSize = 0.45f;
    splash.startSpeed = 4.0f;
    splash.startLifetime = 0.6f;
    // 60 a second for 0.35 s gives about 21 drops, within the limit of 32 below.
    splash.rateOverTime = Engine::ParticleCurve(60.0f);
    splash.shapeRadius = 0.6f;
    splash.maxParticles = 32;
    Engine::ParticleSystem& ripple = Effect(scene, "GlueRipple", at, 0.1f);
    ripple.startColor = {1.0f, 0.92f, 0.55f, 0.7f};
    ripple.startSize = 1.1f;
    ripple.startSpeed = 0.8f;
    ripple.startLifetime = 1.0f;
    // 8 a second living 1 s each keeps about 8 alive, half of the limit below.
    ripple.rateOverTime = Engine::ParticleCurve(8.0f);
    ripple.shapeRadius = 0.9f;
    ripple.maxParticles = 16;
    auto* glue = figure.GetSceneObject().AddComponent<TGlue>();
    glue->SetEffects(&splash, &ripple);
    return *glue;
}

template <class T>
RunningFormationCast::Build Sticky() {
    // The figure type is fixed by the template argument and the lambda captures nothing, so the
    // builder can be kept or copied freely.
    return [](Engine::Scene& scene, const std::string& name, Engine::Transform* parent) -> Player& {
        T& figure = BuildPlayerFigure<T>(scene, name, parent);
        AddGlue<GluePlayer>(scene, figure);
        return figure;
    };
}

// The runner: his struggle to pull free shows as white puffs round his knees after each press.
Player& GlueRunner(Engine::Scene& scene, const std::string& name, Engine::Transform* parent) {
    Runningback& runner = BuildPlayerFigure<Runningback>(scene, name, parent);
    // This must be the runner's own component: the logic looks for GlueRunningBack on him in
    // OnPlayersDetermined, and a plain GluePlayer would not be found.
    GlueRunningBack& glue = AddGlue<GlueRunningBack>(scene, runner);
    Engine::ParticleSystem& struggle = Effect(scene, "Struggle", runner.GetTransform(), 0.6f);
    // Turns round the setting made in Effect. The glue part gets the object and not the particle
    // system, so switching the object on is what starts the puffs.
    struggle.playOnAwake = true;
    struggle.startColor = {1.0f, 1.0f, 1.0f, 0.85f};
    struggle.startSize = 0.35f;
    struggle.startSpeed = 5.0f;
    struggle.startLifetime = 0.3f;
    struggle.rateOverTime = Engine::ParticleCurve(50.0f);
    struggle.shapeRadius = 0.7f;
    struggle.maxParticles = 24;
    // Switched off from the start, or the puffs would show before the first press.
    struggle.GetSceneObject().SetActive(false);
    glue.SetVisuals(&struggle.GetSceneObject());
    return runner;
}

} // namespace

Engine::SceneObject& TheFieldIsGlueTemplates::BuildFormation(Engine::Scene& scene) {
    RunningFormationCast cast;
    cast.runner = &GlueRunner;
    cast.quarterback = Sticky<Quarterback>();
    cast.lineman = Sticky<Blocker>();
    // The cast's defender builder takes one more number than the others; it is dropped here, so
    // all defenders are built alike.
    cast.defender = [](Engine::Scene& s, const std::string& name, Engine::Transform* parent, int) -> Player& {
        return Sticky<Player>()(s, name, parent);
    };
    TheFieldIsGlueLogic& logic =
        Templates::BuildRunningPlayFormation<TheFieldIsGlueLogic>(scene, "TheFieldIsGlueFormation", {}, cast);
    Engine::SceneObject& zones = scene.CreateObject("GlueZoneManager", &logic.GetTransform());
    auto* manager = zones.AddComponent<GlueZoneManager>();
    manager->SetGlueZoneTemplate(Engine::Resources::LoadTemplate(AssetPaths::Game::TheFieldIsGlue::GlueZone));
    // Has to be set before the players are determined: OnPlayersDetermined spawns the patch and
    // listens for its removal only when a manager is there.
    logic.SetGlueManager(manager);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project
