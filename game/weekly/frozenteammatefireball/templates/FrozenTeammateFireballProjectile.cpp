/*
 * Builds the fireball projectile. Its look is made first, because that step yields the trail
 * renderer which the FrozenTeammateFireball component is then given.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireball.h"
#include "game/weekly/frozenteammatefireball/templates/FrozenTeammateFireballTemplates.h"

#include "engine/core/Scene.h"
#include "game/powers/effects/templates/EffectsBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& FrozenTeammateFireballTemplates::BuildFireballProjectile(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("FrozenTeammateFireballProjectile");
    Engine::TrailRenderer& trail = EffectsBuild::AddFireballLook(scene, root);
    root.AddComponent<FrozenTeammateFireball>()->SetTrailRenderer(&trail);
    return root;
}

} // namespace Zorvex::Project
