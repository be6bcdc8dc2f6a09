#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/hud/BaseGameOverlayView.h"

namespace Engine {
class Text;
}

namespace Zorvex::Project {

// A running HUD with its own score, touchdown and attempt texts. The running game opens the shared
// HUD instead; a template may carry this one.
class RunningOverlayView : public BaseGameOverlayView {
public:
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _touchdownsText;
    Engine::Ref<Engine::Text> _attemptsText;

    void UpdateScoreText(int score, int pointsAdded);
    void UpdateTouchdownText(int touchdowns);
    void UpdateAttemptsText(int attempts);
    // Lets go of a held stick before hiding it.
    void ToggleJoystick(bool toggleState);
    void TriggerCalloutMessage(const std::string& message, CalloutStates state, Engine::Delegate<void()> completion) override;
    // The base's colours, and `color` on the stick and its base, `joystickOverlayColor` on its
    // overlay (the stick's picture).
    void SetThemeColor(const Engine::Color& color, const Engine::Color& colorAlternate,
                       const Engine::Color& joystickOverlayColor, const Engine::Color& pauseButtonColor);
    using BaseGameOverlayView::SetThemeColor;
    // Gaining focus runs the game at full speed again; input follows focus.
    void OnFocusChanged(bool hasFocus) override;
    void OnEnableInput(bool enabled) override;
};

} // namespace Zorvex::Project
