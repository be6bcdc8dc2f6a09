/*
 * Turns one tap on the button of the same scene object into one asset load on the current menu
 * mode. OnCreate finds the button and subscribes to it, and OnDestroy unsubscribes with the same
 * object-and-method pair.
 */
#include "game/ui/home/MainMenuStateButton.h"

#include "engine/core/SceneObject.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "game/shell/GameController.h"

#include <any>
#include <vector>

namespace Zorvex::Project::UI {

void MainMenuStateButton::OnCreate() {
    _button = GetSceneObject().GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.Get()) button->OnClick().AddListener({this, &MainMenuStateButton::ButtonClicked});
}

void MainMenuStateButton::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->OnClick().RemoveListener({this, &MainMenuStateButton::ButtonClicked});
}

void MainMenuStateButton::ButtonClicked() {
    Engine::Button* button = _button.Get();
    // One state change per button: a second tap finds it off.
    if (!button || !button->Interactable()) return;
    // Off before the mode is looked up, so the tap is spent even when no controller, mode manager
    // or current mode is found.
    button->SetInteractable(false);
    const GameController* root = GameController::Instance();
    Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr;
    if (Tandrel::Mode* mode = modes ? modes->CurrentMode() : nullptr) mode->LoadAssets(std::vector<std::any>{_targetState});
}

} // namespace Zorvex::Project::UI
