/*
 * Builds the explosion as a flame burst on the root with slower, longer-lived smoke as a child.
 */
#include "game/powers/effects/PooledEffect.h"
#include "game/powers/effects/templates/EffectsBuild.h"
#include "game/powers/effects/templates/EffectsTemplates.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvex::Project {

Engine::SceneObject& EffectsTemplates::BuildFireballExplosion(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FireballExplosion");
    // PooledEffect looks for particles on its own object, so the burst sits on the root, and it
    // must not loop or the object would never go inactive.
    Engine::ParticleSystem& burst =
        EffectsBuild::AddParticles(root, Engine::Color(1.0f, 0.5f, 0.1f), 0.6f, 8.0f, 1.2f, 120.0f, false, 0.3f);
    burst.shapeRadius = 0.8f;
    Engine::SceneObject& smoke = scene.CreateObject("Smoke", &root.GetTransform());
    EffectsBuild::AddParticles(smoke, Engine::Color(0.35f, 0.3f, 0.3f, 0.7f), 1.0f, 3.0f, 1.8f, 40.0f, false, 0.4f);
    root.AddComponent<PooledEffect>();
    return root;
}

} // namespace Zorvex::Project
