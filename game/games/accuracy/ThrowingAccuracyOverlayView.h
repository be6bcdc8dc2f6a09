#pragma once

#include "engine/core/Ref.h"
#include "game/core/hud/BaseGameOverlayView.h"

namespace Engine {
class Text;
}

namespace Zorvex::Project {

// A target-game HUD with its own score, touchdown, attempt and multiplier texts. The target game
// opens the shared HUD instead; a template may carry this one.
class ThrowingAccuracyOverlayView : public BaseGameOverlayView {
public:
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _touchdownsText;
    Engine::Ref<Engine::Text> _attemptsText;
    Engine::Ref<Engine::Text> _multiplierText;

    // The score, then the score flash.
    void UpdateScoreText(int score, int pointsAdded);
    void UpdateAttemptsText(int attempts);
    // "x3".
    void UpdateMultiplierText(int multiplier);
    void OnFocusChanged(bool hasFocus) override;
    void OnEnableInput(bool enabled) override;
};

} // namespace Zorvex::Project
