#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/hud/PlayNowOverlayView.h"

namespace Engine {
class Button;
}

namespace Zorvex::Project {

// The uprights HUD ("Games/Upright/UprightOverlay"): the in-game HUD without joystick or snap, with
// a left and a right button that slide the posts.
class UprightOverlay final : public PlayNowOverlayView {
public:
    void SetDirectionButtons(Engine::Button* left, Engine::Button* right);
    Engine::Button* LeftButton() const { return _leftButton.Get(); }
    Engine::Button* RightButton() const { return _rightButton.Get(); }

    void ShowDirectionalButtons(bool show);
    void HideHUD() override;

    Engine::Event<void()> OnLeftPressed;
    Engine::Event<void()> OnRightPressed;

    void OnViewCreate() override;

private:
    void OnLeftButtonPressed() { OnLeftPressed.Raise(); }
    void OnRightButtonPressed() { OnRightPressed.Raise(); }

    Engine::Ref<Engine::Button> _leftButton;
    Engine::Ref<Engine::Button> _rightButton;
};

} // namespace Zorvex::Project
