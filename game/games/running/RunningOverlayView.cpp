/*
 * Shows score, touchdowns and attempts in the HUD's own texts and handles its joystick, theme
 * colours and focus. A text or joystick that isn't set is skipped. Call-outs put the joystick away
 * first and then go on to the base HUD.
 */
#include "game/games/running/RunningOverlayView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zorvex::Project {

// The flash is triggered even when the score is unchanged; the points added aren't used.
void RunningOverlayView::UpdateScoreText(int score, int /*pointsAdded*/) {
    if (Engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(score));
    TriggerScoreFlashEffect();
}

void RunningOverlayView::UpdateTouchdownText(int touchdowns) {
    if (Engine::Text* text = _touchdownsText.Get()) text->SetText(std::to_string(touchdowns));
}

void RunningOverlayView::UpdateAttemptsText(int attempts) {
    if (Engine::Text* text = _attemptsText.Get()) text->SetText(std::to_string(attempts));
}

void RunningOverlayView::ToggleJoystick(bool toggleState) {
    Engine::OnScreenJoystick* joystick = Joystick();
    if (!joystick) return;
    if (!toggleState && joystick->IsTouched()) joystick->Release();
    joystick->GetSceneObject().SetActive(toggleState);
}

void RunningOverlayView::TriggerCalloutMessage(const std::string& message, CalloutStates state,
                                               Engine::Delegate<void()> completion) {
    // The stick isn't brought back here after the call-out; whoever goes on with the game has to
    // show it again.
    ToggleJoystick(false);
    BaseGameOverlayView::TriggerCalloutMessage(message, state, std::move(completion));
}

void RunningOverlayView::SetThemeColor(const Engine::Color& color, const Engine::Color& /*colorAlternate*/,
                                       const Engine::Color& joystickOverlayColor, const Engine::Color& /*pauseButtonColor*/) {
    // The alternate and pause-button colours passed in have no effect; the base is called without
    // arguments.
    BaseGameOverlayView::SetThemeColor();
    if (Engine::OnScreenJoystick* joystick = Joystick()) {
        joystick->SetBaseColor(color);
        joystick->SetStickColor(joystickOverlayColor);
    }
}

void RunningOverlayView::OnFocusChanged(bool hasFocus) {
    // Losing focus turns input off but leaves the time scale alone.
    if (hasFocus) Engine::Time::SetTimeScale(1.0f);
    SetInputEnabled(hasFocus);
}

void RunningOverlayView::OnEnableInput(bool /*enabled*/) {}

} // namespace Zorvex::Project
