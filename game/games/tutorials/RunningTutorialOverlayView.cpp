/*
 * Holds the joystick and thumb handed in through SetRunningElements and switches the thumb on and
 * off for the demonstrations.
 */
#include "game/games/tutorials/RunningTutorialOverlayView.h"

#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"

namespace Zorvex::Project {

void RunningTutorialOverlayView::SetRunningElements(Engine::OnScreenJoystick* joystick, Engine::SceneObject* thumbIcon) {
    _joystick = joystick;
    _thumbIcon = thumbIcon;
}

Engine::OnScreenJoystick* RunningTutorialOverlayView::Joystick() const { return _joystick.Get(); }

void RunningTutorialOverlayView::ThumbIconEnabler(bool enabled) {
    if (Engine::SceneObject* thumb = _thumbIcon.Get()) thumb->SetActive(enabled);
}

// Hidden before the base class runs, so its activation already finds the thumb off.
void RunningTutorialOverlayView::OnFirstActivation() {
    ThumbIconEnabler(false);
    BaseTutorialOverlayView::OnFirstActivation();
}

} // namespace Zorvex::Project
