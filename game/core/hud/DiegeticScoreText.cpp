/*
 * Shows a short text over a player and plays its rise. Scores and words both go through the text
 * overload, which replaces the running routine; ShowText then waits a frame, writes and colours
 * the label, queues its fade and fires the animation. TriggerTargetScore bypasses that routine: it
 * writes at once and destroys the whole object afterwards.
 */
#include "game/core/hud/DiegeticScoreText.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

namespace Zorvex::Project {

void DiegeticScoreText::SetElements(Engine::Text* text, Engine::Animator* animator) {
    _text = text;
    _animator = animator;
}

void DiegeticScoreText::OnCreate() {
    if (auto* canvas = GetSceneObject().GetComponentInChildren<Engine::Canvas>(true)) {
        canvas->SetWorldCamera(Engine::Camera::Main(GetScene()));
        canvas->SetReferencePixelsPerUnit(DynamicPixelsPerUnit);
    }
}

// Searches only for what SetElements left unset.
void DiegeticScoreText::OnStart() {
    if (!_text) _text = GetSceneObject().GetComponentInChildren<Engine::Text>(true);
    if (!_animator) _animator = GetComponent<Engine::Animator>();
}

void DiegeticScoreText::OnLateUpdate() {
    // Never turns with the player that carries it.
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// The plus sign is added by hand, as formatting supplies only a minus: 25 gives a green "+25", 0 a
// red "0" and -5 a red "-5".
void DiegeticScoreText::TriggerDiegeticScoreText(int score) {
    if (score > 0)
        TriggerDiegeticScoreText(fmt::format("+{}", score), Animator_PlayGreen);
    else
        TriggerDiegeticScoreText(fmt::format("{}", score), Animator_PlayRed);
}

void DiegeticScoreText::TriggerDiegeticScoreText(const std::string& text, int trigger) {
    Engine::StopRoutine(_textRoutine);
    _textRoutine = Engine::StartRoutine(*this, ShowText(text, trigger), "DiegeticText");
}

// The text is taken by value because the routine outlives the caller's string.
Engine::Routine DiegeticScoreText::ShowText(std::string text, int trigger) {
    if (_firstTime)
        _firstTime = false;
    else if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(Animator_Stop);
    co_await Engine::NextFrame();
    if (Engine::Text* label = _text.Get()) {
        label->SetText(std::move(text));
        // The look of the rise: green for points won, red for none or lost, white for words; it
        // fades as the rise ends.
        label->SetColor(trigger == Animator_PlayGreen ? GreenColor : trigger == Animator_PlayRed ? RedColor : Engine::Color::White());
        Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
        tweens.Cancel(*label);
        // The fade waits 1.5 - 0.4 = 1.1 s, so it ends together with the rise.
        tweens.Alpha(*label, 0.0f, FadeSeconds).SetDelay(ShowSeconds - FadeSeconds);
    }
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

// For one use: the object is gone after 1.5 s.
void DiegeticScoreText::TriggerTargetScore(int score) {
    if (Engine::Text* label = _text.Get()) label->SetText(fmt::format("+{}", score));
    GetTransform().SetLocalScale(glm::vec3(0.1f));
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(Animator_Play);
    Engine::StartRoutine(*this, DestroyLater(TargetScoreLifetime), "DiegeticDestroy");
}

Engine::Routine DiegeticScoreText::DestroyLater(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    GetScene().Destroy(&GetSceneObject());
}

} // namespace Zorvex::Project
