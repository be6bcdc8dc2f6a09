/*
 * Scales the snap button to full size when the HUD shows and to zero when it hides, after the base
 * class has done its own part, and passes its press on through OnSnap. Without a snap button the
 * scaling and enabling are skipped.
 */
#include "game/games/interception/InterceptionOverlayView.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Zorvex::Project {

void InterceptionOverlayView::ShowHUD() {
    BaseGameOverlayView::ShowHUD();
    if (Engine::Button* snap = SnapButton())
        GetScene().Service<Engine::Tweens>().Scale(snap->GetSceneObject(), glm::vec3(1.0f), ScaleSeconds).SetEase(Engine::Ease::OutBack);
}

void InterceptionOverlayView::HideHUD() {
    BaseGameOverlayView::HideHUD();
    if (Engine::Button* snap = SnapButton()) GetScene().Service<Engine::Tweens>().Scale(snap->GetSceneObject(), glm::vec3(0.0f), ScaleSeconds);
}

void InterceptionOverlayView::SnapButtonPressed() {
    if (!OnSnap.Empty()) OnSnap.Raise();
}

void InterceptionOverlayView::SnapButtonEnabler(bool enabled) {
    // Switches the whole object on or off and leaves its scale alone, apart from the show and hide
    // tweens.
    if (Engine::Button* snap = SnapButton()) snap->GetSceneObject().SetActive(enabled);
}

void InterceptionOverlayView::OnEnableInput(bool /*enabled*/) {}

void InterceptionOverlayView::OnFocusChanged(bool /*hasFocus*/) {}

} // namespace Zorvex::Project
