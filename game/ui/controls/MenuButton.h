#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/ui/controls/InteractableControl.h"

namespace Zorvex::Tandrel {
class View;
}

namespace Zorvex::Project::UI::Controls {

// Opens the menu overlay on "Overlays": OnClicked is raised one frame after the push, and
// OnMenuOverlayClosed when that overlay has closed.
class MenuButton : public InteractableControl {
public:
    Events::InteractableControlEvent& OnMenuOverlayClosed() { return _menuOverlayClosed; }
    Engine::Button* GetButton() const { return _button.Get(); }

protected:
    void OnControlCreate() override;
    void OnControlDestroy() override;
    bool ChangeInteractableState(bool isInteractable) override;

private:
    void OnButtonClicked();
    void OnOverlayClosed(Tandrel::View& view);
    Engine::Routine WaitForClickInvoke();

    Engine::Ref<Engine::Button> _button;
    Events::InteractableControlEvent _menuOverlayClosed;
};

} // namespace Zorvex::Project::UI::Controls
