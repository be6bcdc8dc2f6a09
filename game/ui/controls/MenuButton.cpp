/*
 * Pushes the menu overlay when its button is tapped and reports two moments: the click, one frame
 * later, and the overlay's closing. The tap leads from the game controller through its view
 * manager to the overlays stack. The listener on the pushed view leads back here when it closes.
 */
#include "game/ui/controls/MenuButton.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/shell/GameController.h"

namespace Zorvex::Project::UI::Controls {

void MenuButton::OnControlCreate() {
    _button = GetSceneObject().GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.Get()) button->OnClick().AddListener({this, &MenuButton::OnButtonClicked});
}

void MenuButton::OnButtonClicked() {
    GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* overlays = views ? (*views)[UIConstants::Overlays] : nullptr;
    // Without an overlays stack the tap ends here and OnClicked is not raised. Past this point
    // `root` is known to be non-null, as the stack was reached through it.
    if (!overlays) return;
    // If the push yields no view there is no closing to wait for, but the click is still reported.
    if (Tandrel::View* overlay = overlays->Push<Tandrel::View>(root->GetAsset<Engine::Template>(AssetPaths::UI::MenuOverlay)))
        overlay->Closed.Add({this, &MenuButton::OnOverlayClosed});
    Engine::StartRoutine(*this, WaitForClickInvoke(), "WaitForClickInvoke");
}

Engine::Routine MenuButton::WaitForClickInvoke() {
    co_await Engine::NextFrame();
    OnClicked().Invoke(this);
}

void MenuButton::OnOverlayClosed(Tandrel::View& view) {
    // Every push adds this listener again, so it is taken off here; otherwise a view shown twice
    // would report its closing twice.
    view.Closed.RemoveAll({this, &MenuButton::OnOverlayClosed});
    _menuOverlayClosed.Invoke(this);
}

void MenuButton::OnControlDestroy() {
    if (Engine::Button* button = _button.Get()) button->OnClick().RemoveAllListeners();
    _menuOverlayClosed.RemoveAllListeners();
    InteractableControl::OnControlDestroy();
}

bool MenuButton::ChangeInteractableState(bool isInteractable) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(isInteractable);
    return true;
}

} // namespace Zorvex::Project::UI::Controls
