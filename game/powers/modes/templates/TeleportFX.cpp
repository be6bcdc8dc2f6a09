/*
 * Builds the teleport effect from two particle systems: violet sparks on the root and a white
 * flash on a child, so both move together. The PooledEffect goes on the root once both systems are
 * in place.
 */
#include "game/powers/modes/templates/TeleportFX.h"

#include "game/powers/effects/PooledEffect.h"
#include "game/powers/effects/templates/EffectsBuild.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvex::Project {

Engine::SceneObject& BuildTeleportFX(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("TeleportFX");
    Engine::ParticleSystem& sparks =
        EffectsBuild::AddParticles(root, Engine::Color(0.7f, 0.4f, 1.0f, 0.9f), 0.4f, 6.0f, 0.5f, 150.0f, false, 0.15f);
    // Spreads the sparks' starting points around the spot.
    sparks.shapeRadius = 1.2f;
    Engine::SceneObject& flash = scene.CreateObject("Flash", &root.GetTransform());
    EffectsBuild::AddParticles(flash, Engine::Color(1.0f, 1.0f, 1.0f, 0.8f), 0.2f, 0.0f, 3.0f, 30.0f, false, 0.1f);
    root.AddComponent<PooledEffect>();
    return root;
}

} // namespace Zorvex::Project
