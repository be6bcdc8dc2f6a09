#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "game/ui/controls/InteractableControl.h"

namespace Zorvex::Project::UI::Controls {

// Pops the current screen. It arms one second (game time) after it first shows and takes one tap;
// OnClicked is raised after the pop.
class BackButton : public InteractableControl {
public:
    static constexpr double ArmingSeconds = 1.0;

    Engine::Button* GetButton() const { return _button.Get(); }

protected:
    void OnControlCreate() override;
    void OnControlStart() override;
    void OnControlDestroy() override;
    bool ChangeInteractableState(bool isInteractable) override;

private:
    Engine::Routine DelayEnable();
    void OnButtonClicked();

    Engine::Ref<Engine::Button> _button;
    Engine::RoutineHandle _delayEnumerator;
};

} // namespace Zorvex::Project::UI::Controls
