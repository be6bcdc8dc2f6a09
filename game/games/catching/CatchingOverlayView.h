#pragma once

#include "engine/core/Color.h"
#include "game/core/hud/BaseGameOverlayView.h"

namespace Zorvex::Project {

// A catching HUD whose joystick steps aside while a call-out plays. The drill opens the shared
// HUD instead; a template may carry this one.
class CatchingOverlayView : public BaseGameOverlayView {
public:
    void TriggerCalloutMessage(const std::string& message, CalloutStates state, Engine::Delegate<void()> completion) override;
    // `color` on the stick and its base, `joystickOverlayColor` on its overlay (the stick's picture).
    void SetThemeColor(const Engine::Color& color, const Engine::Color& colorAlternate,
                       const Engine::Color& joystickOverlayColor, const Engine::Color& pauseButtonColor);
    using BaseGameOverlayView::SetThemeColor;
    // Input follows focus.
    void OnFocusChanged(bool hasFocus) override;
    void OnEnableInput(bool enabled) override;

private:
    void ShowJoystickAgain() { ToggleJoystick(true, true); }
};

} // namespace Zorvex::Project
