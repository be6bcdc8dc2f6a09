/*
 * Shows or hides an arrow by an animator flag and, while it is shown, slides it back along local z
 * in a repeating sawtooth.
 */
#include "game/core/props/PullbackArrow.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Zorvex::Project {

void PullbackArrow::SetParts(Engine::Animator* animator, Engine::SceneObject* arrow) {
    _animator = animator;
    _arrow = arrow;
    // OnUpdate offsets from this z, so it has to be read while the arrow is at rest.
    if (arrow) _restZ = arrow->GetTransform().LocalPosition().z;
}

void PullbackArrow::OnUpdate() {
    Engine::SceneObject* arrow = _arrow.Get();
    const Engine::Animator* animator = _animator.Get();
    if (!arrow || !animator) return;
    const bool shown = animator->GetBool(ANIMATION_PARAMETER);
    if (arrow->IsActiveSelf() != shown) arrow->SetActive(shown);
    if (!shown) {
        _time = 0.0f;
        return;
    }
    _time += Engine::Time::DeltaTime();
    // At 1.0 s the phase is 0.25, which puts the arrow 0.15 behind its rest.
    const float phase = std::fmod(_time, PULL_SECONDS) / PULL_SECONDS;
    glm::vec3 local = arrow->GetTransform().LocalPosition();
    local.z = _restZ - PULL_DISTANCE * phase;
    arrow->GetTransform().SetLocalPosition(local);
}

} // namespace Zorvex::Project
