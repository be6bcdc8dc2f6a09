/*
 * Flashes the score in two independent ways: an animator flag, held until the animation reports
 * its end, and an alpha tween on an optional image. Either works without the other.
 */
#include "game/core/hud/ScoreFlash.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

namespace Zorvex::Project {

void ScoreFlash::OnStart() {
    if (!_animator) _animator = GetComponent<Engine::Animator>();
}

void ScoreFlash::PlayFlashEffect() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(Animator_PlayFlash, true);
    if (Engine::Image* flash = _flash.Get()) {
        Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
        // A flash during a flash starts over from clear. Alpha climbs to 0.8 in 0.1 s, then falls
        // back to 0 by 0.4 s.
        tweens.Cancel(*flash);
        flash->SetAlpha(0.0f);
        tweens.Alpha(*flash, FlashAlpha, FlashInSeconds);
        tweens.Alpha(*flash, 0.0f, FlashOutSeconds).SetDelay(FlashInSeconds);
    }
}

void ScoreFlash::ANIM_OnFlashComplete() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(Animator_PlayFlash, false);
}

bool ScoreFlash::OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& /*e*/) {
    if (name != "ANIM_OnFlashComplete") return false;
    ANIM_OnFlashComplete();
    return true;
}

} // namespace Zorvex::Project
