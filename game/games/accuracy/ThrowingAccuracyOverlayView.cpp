/*
 * Shows the score, attempts and multiplier in whichever of the HUD's texts are set, and lets input
 * follow focus.
 */
#include "game/games/accuracy/ThrowingAccuracyOverlayView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Zorvex::Project {

void ThrowingAccuracyOverlayView::UpdateScoreText(int score, int /*pointsAdded*/) {
    if (Engine::Text* text = _scoreText.Get()) text->SetText(fmt::format("{}", score));
    // The flash is triggered even when no score text is set, since it stands outside that check.
    TriggerScoreFlashEffect();
}

void ThrowingAccuracyOverlayView::UpdateAttemptsText(int attempts) {
    if (Engine::Text* text = _attemptsText.Get()) text->SetText(fmt::format("{}", attempts));
}

void ThrowingAccuracyOverlayView::UpdateMultiplierText(int multiplier) {
    if (Engine::Text* text = _multiplierText.Get()) text->SetText(fmt::format("x{}", multiplier));
}

void ThrowingAccuracyOverlayView::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }

void ThrowingAccuracyOverlayView::OnEnableInput(bool /*enabled*/) {}

} // namespace Zorvex::Project
