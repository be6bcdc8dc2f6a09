#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The chevron screen-wipe between plays, in the player's team colours. Its subscribers run once,
// at the first of its two animation points (screen covered, wipe gone); a fallback timer raises
// them when the animation lacks both events, so the next play always gets set up.
class PlayTransitionHandler final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr int Animator_Play = Engine::Animator::StringToHash("Play");
    static constexpr std::string_view ControllerPath = "Animators/HudScreenWipe";
    // Longer than the wipe animation: only a wipe that lost its events waits this long.
    static constexpr float FallbackSeconds = 2.0f;
    // The sweep covers the screen half-way through the wipe.
    static constexpr float CoverSeconds = 0.5f;
    // The band's width, enough to cover a screen up to 2.4 times as wide as high, and how far out
    // it rests: far enough for the chevrons at its ends to clear the same screen.
    static constexpr float SweepWidth = 4000.0f;
    static constexpr float SweepOffset = 4000.0f;

    // Raised once when the chevrons cover the screen; its subscribers are then dropped.
    Engine::Event<void()> OnTransitionObscuringScreen;

    struct Elements {
        std::vector<Engine::Image*> primaryChevrons;
        std::vector<Engine::Image*> secondaryChevrons;
        Engine::Animator* animator = nullptr;
        // The band of chevrons that sweeps across the screen, from the right edge to the left.
        Engine::RectTransform* sweep = nullptr;
    };
    void SetElements(const Elements& elements);

    // Primary chevrons in the team's background colour, secondary in its accent; nothing for an unknown team.
    void SetTeamColor(const std::string& teamAbbreviation);
    void PlayChevronTransition();
    void ANIM_OnTransitionObcuringScreen();
    void ANIM_OnTransitionComplete();

    const std::vector<Engine::Ref<Engine::Image>>& PrimaryChevrons() const { return _primaryChevrons; }
    const std::vector<Engine::Ref<Engine::Image>>& SecondaryChevrons() const { return _secondaryChevrons; }

    void OnStart() override;
    bool OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& e) override;

private:
    void RaiseObscuring();
    void FallbackElapsed();

    std::vector<Engine::Ref<Engine::Image>> _primaryChevrons;
    std::vector<Engine::Ref<Engine::Image>> _secondaryChevrons;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::RectTransform> _sweep;
};

} // namespace Zorvex::Project
