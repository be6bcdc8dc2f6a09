/*
 * Arms a back button after a delay, then turns one tap into a pop of the screens stack. The
 * routine handle is shared state: it is set at start, cleared once the delay has run, and still
 * filled at destroy if the control goes away early. The click listener exists just between arming
 * and the first tap.
 */
#include "game/ui/controls/BackButton.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI::Controls {

void BackButton::OnControlCreate() {
    _button = GetSceneObject().GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.Get()) button->AddShortcut(Build::BackShortcut);
}

void BackButton::OnControlStart() { _delayEnumerator = Engine::StartRoutine(*this, DelayEnable(), "DelayEnable"); }

Engine::Routine BackButton::DelayEnable() {
    co_await Engine::WaitSeconds(ArmingSeconds);
    // Cleared once the wait is over, so that OnControlDestroy does not try to stop a routine that
    // has done its work.
    _delayEnumerator = {};
    if (Engine::Button* button = _button.Get()) button->OnClick().AddListener({this, &BackButton::OnButtonClicked});
}

void BackButton::OnButtonClicked() {
    // Unsubscribes before popping, so a second tap while the screen is leaving cannot pop another
    // one.
    if (Engine::Button* button = _button.Get()) button->OnClick().RemoveListener({this, &BackButton::OnButtonClicked});
    const GameController* root = GameController::Instance();
    // A missing controller, view manager or stack skips the pop, yet OnClicked is still raised
    // below.
    if (Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr) {
        if (Tandrel::IViewStack* screens = (*views)[UIConstants::Screens]) screens->Pop(false);
    }
    OnClicked().Invoke(this);
}

void BackButton::OnControlDestroy() {
    if (!_delayEnumerator.IsEmpty()) {
        GetScene().Service<Engine::Routines>().Stop(_delayEnumerator);
        _delayEnumerator = {};
    }
    if (Engine::Button* button = _button.Get()) button->OnClick().RemoveListener({this, &BackButton::OnButtonClicked});
    InteractableControl::OnControlDestroy();
}

bool BackButton::ChangeInteractableState(bool isInteractable) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(isInteractable);
    // Answers true even without a button, so the base class stores the new flag and raises its
    // change event.
    return true;
}

} // namespace Zorvex::Project::UI::Controls
