#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string_view>

namespace Zorvex::Project {

// A flash over the score when it changes; its animation ends by clearing the flag it was started by.
class ScoreFlash final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr int Animator_PlayFlash = Engine::Animator::StringToHash("PlayFlash");
    static constexpr std::string_view ControllerPath = "Animators/HudScoreFlash";

    void PlayFlashEffect();
    void ANIM_OnFlashComplete();

    static constexpr float FlashAlpha = 0.8f;
    static constexpr float FlashInSeconds = 0.1f;
    static constexpr float FlashOutSeconds = 0.3f;

    // The image that lights up over the score (optional).
    void SetElements(Engine::Animator* animator, Engine::Image* flash) {
        _animator = animator;
        _flash = flash;
    }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void OnStart() override;
    bool OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& e) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Image> _flash;
};

} // namespace Zorvex::Project
