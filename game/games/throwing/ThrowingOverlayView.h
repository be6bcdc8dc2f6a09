#pragma once

#include "engine/core/Ref.h"
#include "game/core/hud/BaseGameOverlayView.h"

namespace Engine::UI {
class Text;
}

namespace Zorvex::Project {

// A passing HUD with its own score, touchdown, attempt and best-score texts. The throwing game
// opens the shared HUD instead; a template may carry this one.
class ThrowingOverlayView : public BaseGameOverlayView {
public:
    Engine::Ref<Engine::UI::Text> _scoreText;
    Engine::Ref<Engine::UI::Text> _touchdownsText;
    Engine::Ref<Engine::UI::Text> _attemptsText;
    Engine::Ref<Engine::UI::Text> _highScoreText;

    void UpdateScoreText(int score);
    void UpdateTouchdownText(int touchdowns);
    void UpdateAttemptsText(int attempts);
    void UpdateHighScoreText(int highScore);
    void HideHUD();
    void ToggleJoystick(bool toggleState);
    void OnFocusChanged(bool hasFocus) override;
    void OnEnableInput(bool enabled) override;
};

} // namespace Zorvex::Project
