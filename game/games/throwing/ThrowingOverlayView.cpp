/*
 * Writes play numbers into whichever text widgets are bound and keeps the on-screen stick out of
 * the way. Hiding the HUD and showing a callout both go through ToggleJoystick, so a held stick is
 * let go first.
 */
#include "game/games/throwing/ThrowingOverlayView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zorvex::Project {

void ThrowingOverlayView::UpdateScoreText(int score) {
    if (Engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(score));
    // Runs even when no score text is bound, since the check above guards the text alone.
    TriggerScoreFlashEffect();
}

void ThrowingOverlayView::UpdateTouchdownText(int touchdowns) {
    if (Engine::Text* text = _touchdownsText.Get()) text->SetText(std::to_string(touchdowns));
}

void ThrowingOverlayView::UpdateAttemptsText(int attempts) {
    if (Engine::Text* text = _attemptsText.Get()) text->SetText(std::to_string(attempts));
}

void ThrowingOverlayView::UpdateHighScoreText(int highScore) {
    if (Engine::Text* text = _highScoreText.Get()) text->SetText(std::to_string(highScore));
}

void ThrowingOverlayView::HideHUD() {
    BaseGameOverlayView::HideHUD();
    ToggleJoystick(false);
}

void ThrowingOverlayView::ToggleJoystick(bool toggleState) {
    Engine::OnScreenJoystick* joystick = Joystick();
    if (!joystick) return;
    // Release has to come before deactivation, or a drag in progress would still be held when the
    // stick is hidden.
    if (!toggleState && joystick->IsDragged()) joystick->Release();
    joystick->GetSceneObject().SetActive(toggleState);
}

void ThrowingOverlayView::TriggerCalloutMessage(const std::string& message, CalloutStates state,
                                                Engine::Delegate<void()> completion) {
    // The stick is not turned back on here; that takes a later ToggleJoystick(true).
    ToggleJoystick(false);
    BaseGameOverlayView::TriggerCalloutMessage(message, state, std::move(completion));
}

void ThrowingOverlayView::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }

void ThrowingOverlayView::OnEnableInput(bool /*enabled*/) {}

} // namespace Zorvex::Project
