/*
 * Adds the free button to the shared HUD and keeps two things about it apart: its size and active
 * state follow the joystick, while its interactability follows the runner's glue. A button in full
 * view can therefore still refuse presses. A press does no work here; it is raised as an event for
 * the controller.
 */
#include "game/weekly/thefieldisglue/TheFieldIsGlueOverlay.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Zorvex::Project {

namespace {
constexpr glm::vec3 FullSize{1.0f};
constexpr glm::vec3 ZeroSize{0.0f};
}

void TheFieldIsGlueOverlay::SetFreeButton(Engine::Button* button) { _freeButton = button; }
Engine::Button* TheFieldIsGlueOverlay::FreeButton() const { return _freeButton.Get(); }

void TheFieldIsGlueOverlay::OnViewCreate() {
    PlayNowOverlayView::OnViewCreate();
    Engine::Button* button = _freeButton.Get();
    if (!button) return;
    button->OnClick().AddListener({this, &TheFieldIsGlueOverlay::ButtonPressed});
    // Starts at no size and without taking presses, until the joystick shows and the runner
    // sticks.
    button->GetTransform().SetLocalScale(ZeroSize);
    button->SetInteractable(false);
}

void TheFieldIsGlueOverlay::ToggleFreeButton(bool enabled) {
    if (Engine::Button* button = _freeButton.Get()) button->SetInteractable(enabled);
}

void TheFieldIsGlueOverlay::ShowFreeButton(bool show) {
    Engine::Button* button = _freeButton.Get();
    if (!button) return;
    Engine::SceneObject& object = button->GetSceneObject();
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    // A show soon after a hide would otherwise leave two tweens pulling the same scale in opposite
    // directions.
    tweens.Cancel(object);
    if (show) {
        // A button caught halfway out, say at 0.4, starts again from zero; one already at full
        // size stays there and does not blink.
        if (object.GetTransform().LocalScale() != FullSize) object.GetTransform().SetLocalScale(ZeroSize);
        object.SetActive(true);
        tweens.Scale(object, FullSize, ScaleSeconds);
    } else {
        tweens.Scale(object, ZeroSize, ScaleSeconds);
    }
}

void TheFieldIsGlueOverlay::ShowJoystick() {
    PlayNowOverlayView::ShowJoystick();
    ShowFreeButton(true);
}

void TheFieldIsGlueOverlay::HideJoystick() {
    PlayNowOverlayView::HideJoystick();
    ShowFreeButton(false);
}

void TheFieldIsGlueOverlay::ToggleJoystick(bool on, bool startVisible) {
    PlayNowOverlayView::ToggleJoystick(on, startVisible);
    Engine::Button* button = _freeButton.Get();
    if (!button) return;
    GetScene().Service<Engine::Tweens>().Cancel(button->GetSceneObject());
    // Set at once, with no tween. On but not visible at the start means active at zero size, ready
    // for ShowFreeButton to grow it.
    button->GetTransform().SetLocalScale(startVisible ? FullSize : ZeroSize);
    button->GetSceneObject().SetActive(on);
}

} // namespace Zorvex::Project
