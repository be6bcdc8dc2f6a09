#pragma once

#include "game/weekly/frame/WeeklyController.h"

namespace Zorvex::Project {

class PlayNowOverlayView;

// The controller side of the weekly games played as one long play (flaming football mayhem, frozen
// teammate fireball, giant knockdown): the logic ends the game by registering it on its only play,
// the frame's result handling starts the delayed completion, and then the game is over whatever the
// score.
class TimedWeeklyController : public WeeklyController {
public:
    using WeeklyController::WeeklyController;

protected:
    bool IsGameOver() const override { return true; }
    // The shared HUD as a timed one: the clock in its centre box. None when the HUD is not the
    // shared one.
    PlayNowOverlayView* MakeHudTimed();
    // The HUD the countdown shows on; none when it is not the shared one.
    PlayNowOverlayView* TimedHud() const;
    void TogglePauseButtonInteractability(bool isInteractable);
};

} // namespace Zorvex::Project
