/*
 * Builds the pooled fireball: the shared look supplies trigger, ball and flames, and its trail is
 * handed to the Fireball so that each shot can clear it.
 */
#include "game/powers/effects/Fireball.h"
#include "game/powers/effects/templates/EffectsBuild.h"
#include "game/powers/effects/templates/EffectsTemplates.h"

#include "engine/core/Scene.h"

namespace Zorvex::Project {

Engine::SceneObject& EffectsTemplates::BuildFireballProjectile(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FireballProjectile");
    Engine::TrailRenderer& trail = EffectsBuild::AddFireballLook(scene, root);
    root.AddComponent<Fireball>()->SetTrailRenderer(&trail);
    return root;
}

} // namespace Zorvex::Project
