/*
 * Restarts a pooled particle effect at a given place and watches its object's own particle system
 * until it stops, then deactivates the object.
 */
#include "game/powers/effects/PooledEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/PoolManager.h"

namespace Zorvex::Project {

Engine::SceneObject* PooledEffect::PlayAt(Tandrel::PoolManager* pool, const glm::vec3& position) {
    Engine::SceneObject* effect = pool ? pool->GetNextPooledObject() : nullptr;
    if (!effect) return nullptr;
    effect->GetTransform().SetPosition(position);
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<Engine::ParticleSystem>()) {
        particles->Stop(true);
        particles->Clear(true);
        particles->Play(true);
    }
    return effect;
}

void PooledEffect::OnEnable() {
    _played = false;
}

void PooledEffect::OnUpdate() {
    const auto* particles = GetSceneObject().GetComponent<Engine::ParticleSystem>();
    if (!particles) return;
    if (particles->IsPlaying()) {
        // Playing must have been seen first: an effect just enabled whose particles have not
        // started yet would otherwise be switched off at once.
        _played = true;
    } else if (_played) {
        GetSceneObject().SetActive(false);
    }
}

} // namespace Zorvex::Project
