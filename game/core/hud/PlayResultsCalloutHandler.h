#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/RoutineHandler.h"
#include "game/core/hud/CalloutStates.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zorvex::Project {

class TintableUISlice;

// The result banner of a play ("TOUCHDOWN!" and the like): chevrons tinted by the kind of result,
// an animation that ends by raising CalloutComplete once, and three result sounds. When the
// animation never reaches its end event (a missing animator or clip event) a fallback timer
// raises the completion, so a game never stalls between plays.
class PlayResultsCalloutHandler final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr int Animator_Good = Engine::Animator::StringToHash("Good");
    static constexpr std::string_view ControllerPath = "Animators/HudResultsCallout";
    static constexpr Engine::Color PerfectColor = Engine::Color32(177, 79, 222).ToColor();
    static constexpr Engine::Color PerfectColorDark = Engine::Color32(137, 43, 181).ToColor();
    static constexpr Engine::Color NormalColor = Engine::Color32(255, 197, 6).ToColor();
    static constexpr Engine::Color FailedColor = Engine::Color32(218, 25, 52).ToColor();
    static constexpr Engine::Color FailedColorDark = Engine::Color32(193, 11, 36).ToColor();
    // Longer than the callout animation: only a callout that lost its end event waits this long.
    static constexpr float FallbackSeconds = 3.5f;
    static constexpr float PopSeconds = 0.25f;

    // Raised once when the callout has finished; its subscribers are then dropped.
    Engine::Event<void()> CalloutComplete;

    struct Elements {
        Engine::Text* calloutText = nullptr;
        TintableUISlice* leftChevron = nullptr;
        TintableUISlice* rightChevron = nullptr;
        Engine::Image* middleChevron = nullptr;
        Engine::Animator* animator = nullptr;
        // What pops in and out with the callout; the handler's own object stays active.
        Engine::Transform* banner = nullptr;
    };
    void SetElements(const Elements& elements);

    void TriggerCallout(const std::string& text, CalloutStates state);
    void ANIM_OnCalloutComplete();
    bool IsShowing() const { return _showing; }

    void OnStart() override;
    void OnDestroy() override;
    bool OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& e) override;

private:
    Engine::Routine PlaySounds(bool good);
    void FallbackElapsed();
    void ScaleBanner(float to, float seconds);
    void EnsureRunner();

    Engine::Ref<Engine::Text> _calloutText;
    Engine::Ref<TintableUISlice> _leftChevron;
    Engine::Ref<TintableUISlice> _rightChevron;
    Engine::Ref<Engine::Image> _middleChevron;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _banner;
    std::unique_ptr<Tandrel::RoutineHandler> _soundRunner;
    bool _showing = false;
};

} // namespace Zorvex::Project
