#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/hud/PlayNowOverlayView.h"

namespace Engine {
class Button;
}

namespace Zorvex::Project {

// The field is glue's HUD ("Games/TheFieldIsGlue/FieldIsGlueOverlay"): the shared weekly HUD with a
// free button in the bottom-right corner that comes and goes with the joystick and takes presses
// only while the runner is stuck.
class TheFieldIsGlueOverlay final : public PlayNowOverlayView {
public:
    Engine::Event<void()> OnFreePressed;

    // Template setting.
    void SetFreeButton(Engine::Button* button);
    Engine::Button* FreeButton() const;

    void ButtonPressed() { OnFreePressed.Raise(); }
    void ToggleFreeButton(bool enabled);
    // In from zero over 0.3 s, or out to zero (the button stays active).
    void ShowFreeButton(bool show);

    void ShowJoystick() override;
    void HideJoystick() override;
    void ToggleJoystick(bool on, bool startVisible) override;

    void OnViewCreate() override;

private:
    Engine::Ref<Engine::Button> _freeButton;
};

} // namespace Zorvex::Project
