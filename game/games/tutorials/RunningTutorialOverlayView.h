#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/games/tutorials/BaseTutorialOverlayView.h"

#include <string_view>

namespace Engine {
class OnScreenJoystick;
}

namespace Zorvex::Project {

// The running tutorial's HUD ("Games/Running/RunningTutorialScreen"): the tutorial HUD with the
// on-screen joystick and a thumb on its stick, which shows during the demonstrations how the stick
// is pushed.
class RunningTutorialOverlayView : public BaseTutorialOverlayView {
public:
    static constexpr std::string_view TemplatePath = "Games/Running/RunningTutorialScreen";

    void SetRunningElements(Engine::OnScreenJoystick* joystick, Engine::SceneObject* thumbIcon);

    Engine::OnScreenJoystick* Joystick() const;
    Engine::SceneObject* ThumbIcon() const { return _thumbIcon.Get(); }
    void ThumbIconEnabler(bool enabled);

protected:
    void OnFirstActivation() override;

private:
    Engine::Ref<Engine::OnScreenJoystick> _joystick;
    Engine::Ref<Engine::SceneObject> _thumbIcon;
};

} // namespace Zorvex::Project
