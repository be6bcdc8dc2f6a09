/*
 * Builds the hit effect from two particle emitters, yellow stars on the root and a shorter orange
 * flash on a child object. Neither plays on awake, so creating the burst shows nothing by itself.
 */
#include "game/weekly/giantknockdown/GiantKnockdownBurst.h"
#include "game/weekly/giantknockdown/templates/GiantKnockdownTemplates.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/powers/effects/templates/EffectsBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& GiantKnockdownTemplates::BuildBurst(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("GiantKnockdownBurst");
    // Stars of the hit, big enough to read at a giant's head from the kicker's end.
    Engine::ParticleSystem& stars =
        EffectsBuild::AddParticles(root, Engine::Color(1.0f, 0.9f, 0.2f), 0.8f, 14.0f, 2.2f, 220.0f, false, 0.25f);
    stars.shapeRadius = 2.0f;
    stars.playOnAwake = false;
    Engine::SceneObject& flash = scene.CreateObject("Flash", &root.GetTransform());
    EffectsBuild::AddParticles(flash, Engine::Color(1.0f, 0.35f, 0.15f, 0.9f), 0.5f, 4.0f, 5.0f, 60.0f, false, 0.15f).playOnAwake = false;
    // Only the stars are handed over as the emitter; the flash is reachable just as a child of the
    // root.
    root.AddComponent<GiantKnockdownBurst>()->SetEmitter(&stars);
    return root;
}

} // namespace Zorvex::Project
