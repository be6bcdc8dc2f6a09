/*
 * Gives timed games their way to the HUD: the timed calls need the shared HUD type and yield null
 * for another, while the pause button works on whatever overlay is there.
 */
#include "game/weekly/timed/TimedWeeklyController.h"

#include "game/core/hud/PlayNowOverlayView.h"

namespace Zorvex::Project {

PlayNowOverlayView* TimedWeeklyController::TimedHud() const { return dynamic_cast<PlayNowOverlayView*>(gameOverlay()); }

PlayNowOverlayView* TimedWeeklyController::MakeHudTimed() {
    PlayNowOverlayView* hud = TimedHud();
    if (hud) hud->SetupGameTime();
    return hud;
}

void TimedWeeklyController::TogglePauseButtonInteractability(bool isInteractable) {
    if (BaseGameOverlayView* hud = gameOverlay()) hud->TogglePauseButton(isInteractable);
}

} // namespace Zorvex::Project
