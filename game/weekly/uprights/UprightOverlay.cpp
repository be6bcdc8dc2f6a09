/*
 * Turns clicks on the two buttons into OnLeftPressed and OnRightPressed. SetDirectionButtons has
 * to run before OnViewCreate, which attaches listeners only to the buttons it finds set.
 */
#include "game/weekly/uprights/UprightOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Zorvex::Project {

void UprightOverlay::SetDirectionButtons(Engine::Button* left, Engine::Button* right) {
    _leftButton = left;
    _rightButton = right;
}

void UprightOverlay::OnViewCreate() {
    PlayNowOverlayView::OnViewCreate();
    if (Engine::Button* left = _leftButton.Get()) left->OnClick().AddListener({this, &UprightOverlay::OnLeftButtonPressed});
    if (Engine::Button* right = _rightButton.Get()) right->OnClick().AddListener({this, &UprightOverlay::OnRightButtonPressed});
}

void UprightOverlay::ShowDirectionalButtons(bool show) {
    // A button that was not set is skipped.
    for (Engine::Button* button : {_leftButton.Get(), _rightButton.Get()})
        if (button) button->GetSceneObject().SetActive(show);
}

void UprightOverlay::HideHUD() {
    PlayNowOverlayView::HideHUD();
    // Joystick and snap button are hidden here too, after the base has hidden its part.
    HideJoystick();
    HideSnapButton();
}

} // namespace Zorvex::Project
