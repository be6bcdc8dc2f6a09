#pragma once

#include "engine/core/Ref.h"
#include "game/core/hud/PlayNowOverlayView.h"

namespace Zorvex::Project {

class GiantKnockdownButton;

// Giant knockdown's HUD ("Games/GiantKnockdown/GiantKnockdownOverlay"): the shared HUD without a
// joystick or power button, with the kick button in the bottom-right corner, shown with the HUD.
class GiantKnockdownOverlay : public PlayNowOverlayView {
public:
    void SetKickButton(GiantKnockdownButton* button);
    GiantKnockdownButton* OverlayGiantKnockdownButton() const;

    void ShowHUD() override;
    void HideHUD() override;

private:
    Engine::Ref<GiantKnockdownButton> _kickButton;
};

} // namespace Zorvex::Project
