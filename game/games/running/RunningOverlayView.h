#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/hud/BaseGameOverlayView.h"

namespace Engine::UI {
class Text;
}

namespace Zorvex::Project {

// A running HUD with its own score, touchdown and attempt texts. The running game opens the shared
// HUD instead; a template may carry this one.
class RunningOverlayView : public BaseGameOverlayView {
public:
    Engine::Ref<Engine::UI::Text> _scoreText;
    Engine::Ref<Engine::UI::Text> _touchdownsText;
    Engine::Ref<Engine::UI::Text> _attemptsText;

    void UpdateScoreText(int score, int pointsAdded);
    void UpdateTouchdownText(int touchdowns);
    void UpdateAttemptsText(int attempts);
    void ToggleJoystick(bool toggleState);
    void SetThemeColor(const Engine::Color& color, const Engine::Color& colorAlternate,
                       const Engine::Color& joystickOverlayColor, const Engine::Color& pauseButtonColor);
    void OnFocusChanged(bool hasFocus) override;
};

} // namespace Zorvex::Project
