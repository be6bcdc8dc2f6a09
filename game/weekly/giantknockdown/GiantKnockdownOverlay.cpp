/*
 * Keeps the kick button in step with the HUD: each show or hide runs the base view first and then
 * switches the button's scene object. An overlay without a button still works, since the reference
 * is checked on each use.
 */
#include "game/weekly/giantknockdown/GiantKnockdownOverlay.h"

#include "engine/core/SceneObject.h"
#include "game/weekly/giantknockdown/GiantKnockdownButton.h"

namespace Zorvex::Project {

void GiantKnockdownOverlay::SetKickButton(GiantKnockdownButton* button) { _kickButton = button; }
GiantKnockdownButton* GiantKnockdownOverlay::OverlayGiantKnockdownButton() const { return _kickButton.Get(); }

void GiantKnockdownOverlay::ShowHUD() {
    BaseGameOverlayView::ShowHUD();
    if (GiantKnockdownButton* button = _kickButton.Get()) button->GetSceneObject().SetActive(true);
}

void GiantKnockdownOverlay::HideHUD() {
    PlayNowOverlayView::HideHUD();
    if (GiantKnockdownButton* button = _kickButton.Get()) button->GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project
