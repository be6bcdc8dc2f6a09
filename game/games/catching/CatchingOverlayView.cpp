/*
 * Hides the joystick while a result call-out plays and brings it back when the call-out completes,
 * recolours it to the theme, and ties input to focus.
 */
#include "game/games/catching/CatchingOverlayView.h"

#include "engine/ui/OnScreenJoystick.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"

namespace Zorvex::Project {

void CatchingOverlayView::TriggerCalloutMessage(const std::string& message, CalloutStates state,
                                                Engine::Delegate<void()> completion) {
    ToggleJoystick(false, true);
    // Subscribed before the base class starts the call-out, so a completion raised during that
    // call is still heard. Without a call-out handler there is no event to wait for, so the
    // joystick returns at once.
    if (PlayResultsCalloutHandler* callout = ResultCallout()) {
        callout->CalloutComplete.Add({this, &CatchingOverlayView::ShowJoystickAgain});
    } else {
        ShowJoystickAgain();
    }
    BaseGameOverlayView::TriggerCalloutMessage(message, state, std::move(completion));
}

void CatchingOverlayView::SetThemeColor(const Engine::Color& color, const Engine::Color& /*colorAlternate*/,
                                        const Engine::Color& joystickOverlayColor, const Engine::Color& /*pauseButtonColor*/) {
    if (Engine::OnScreenJoystick* joystick = Joystick()) {
        joystick->SetBaseColor(color);
        joystick->SetStickColor(joystickOverlayColor);
    }
}

void CatchingOverlayView::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }

void CatchingOverlayView::OnEnableInput(bool /*enabled*/) {}

} // namespace Zorvex::Project
