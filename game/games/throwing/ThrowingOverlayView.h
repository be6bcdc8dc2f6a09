#pragma once

#include "engine/core/Ref.h"
#include "game/core/hud/BaseGameOverlayView.h"

namespace Engine {
class Text;
}

namespace Zorvex::Project {

// A passing HUD with its own score, touchdown, attempt and best-score texts. The throwing game
// opens the shared HUD instead; a template may carry this one.
class ThrowingOverlayView : public BaseGameOverlayView {
public:
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _touchdownsText;
    Engine::Ref<Engine::Text> _attemptsText;
    Engine::Ref<Engine::Text> _highScoreText;

    void UpdateScoreText(int score);
    void UpdateTouchdownText(int touchdowns);
    void UpdateAttemptsText(int attempts);
    void UpdateHighScoreText(int highScore);
    void HideHUD() override;
    // Lets go of a held stick before hiding it.
    void ToggleJoystick(bool toggleState);
    void TriggerCalloutMessage(const std::string& message, CalloutStates state, Engine::Delegate<void()> completion) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnEnableInput(bool enabled) override;
};

} // namespace Zorvex::Project
