#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Zorvex::Project {

// A floating text in the 3D world above a player (+25, "Broken Tackle!"), never turning with the
// player that carries it. A new text restarts the animation (resetting it with "Stop" first, except
// on the first use) one frame later, so of two texts in one frame only the second shows.
class DiegeticScoreText final : public Engine::Component {
public:
    static constexpr int Animator_Play = Engine::Animator::StringToHash("Play");
    static constexpr int Animator_PlayGreen = Engine::Animator::StringToHash("PlayGreen");
    static constexpr int Animator_PlayRed = Engine::Animator::StringToHash("PlayRed");
    static constexpr int Animator_Stop = Engine::Animator::StringToHash("Stop");
    static constexpr std::string_view ControllerPath = "Animators/HudFloatingText";
    static constexpr std::string_view TemplatePath = "Games/PlayNow/DiegeticScoreText";
    static constexpr float DynamicPixelsPerUnit = 10.0f;
    static constexpr float TargetScoreLifetime = 1.5f;
    // As long as the rise of the floating-text animation.
    static constexpr float ShowSeconds = 1.5f;
    static constexpr float FadeSeconds = 0.4f;
    static constexpr Engine::Color GreenColor{0.35f, 0.9f, 0.3f, 1.0f};
    static constexpr Engine::Color RedColor{0.95f, 0.25f, 0.2f, 1.0f};

    void TriggerDiegeticScoreText(int score);
    void TriggerDiegeticScoreText(const std::string& text, int trigger);
    void TriggerTargetScore(int score);

    void SetElements(Engine::Text* text, Engine::Animator* animator);
    Engine::Text* GetText() const { return _text.Get(); }
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Engine::Routine ShowText(std::string text, int trigger);
    Engine::Routine DestroyLater(float seconds);

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Animator> _animator;
    Engine::RoutineHandle _textRoutine;
    bool _firstTime = true;
};

} // namespace Zorvex::Project
