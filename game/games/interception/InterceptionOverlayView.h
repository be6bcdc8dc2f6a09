#pragma once

#include "game/core/hud/BaseGameOverlayView.h"

namespace Zorvex::Project {

// An interception HUD whose snap button grows in with the HUD and shrinks away with it. The game
// opens the shared HUD instead; a template with its own snap button may carry this one.
class InterceptionOverlayView : public BaseGameOverlayView {
public:
    void ShowHUD() override;
    void HideHUD() override;
    // Bound to the template's snap button: raises OnSnap when anyone listens.
    void SnapButtonPressed();
    void SnapButtonEnabler(bool enabled);
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool hasFocus) override;
};

} // namespace Zorvex::Project
