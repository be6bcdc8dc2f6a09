#include "game/powers/effects/PooledEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvex::Project {

void PooledEffect::OnEnable() {
    _played = false;
}

void PooledEffect::OnUpdate() {
    const auto* particles = GetSceneObject().GetComponent<Engine::ParticleSystem>();
    if (!particles) return;
    if (particles->IsPlaying()) {
        _played = true;
    } else if (_played) {
        GetSceneObject().SetActive(false);
    }
}

} // namespace Zorvex::Project
