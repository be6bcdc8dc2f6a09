#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/data/constants/MenuState.h"

namespace Zorvex::Project::UI {

// A menu button that changes the menu state on a tap: it turns itself off for good (the state
// change replaces the screen) and asks the current menu mode for its target state.
class MainMenuStateButton : public Engine::Component {
public:
    // Template setting.
    void SetTargetState(MenuState state) { _targetState = state; }
    MenuState TargetState() const { return _targetState; }

    void ButtonClicked();

    void OnCreate() override;
    void OnDestroy() override;

private:
    MenuState _targetState = MenuState::Default;
    Engine::Ref<Engine::Button> _button;
};

} // namespace Zorvex::Project::UI
