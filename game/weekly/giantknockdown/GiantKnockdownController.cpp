/*
 * Runs the timed giant knockdown game and connects its logic to the HUD, the score data and
 * analytics. Loading links the kick button to the logic and the logic's hits and misses back to
 * this controller, which turns them into score and multiplier changes. The countdown starts once
 * the intro is over, and the end of the game stores the best score before the base class finishes.
 * Handlers that may be added more than once are removed first, so each fires once.
 */
#include "game/weekly/giantknockdown/GiantKnockdownController.h"

#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/plays/Play.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/ui/flow/TutorialOverlay.h"
#include "game/weekly/giantknockdown/GiantKnockdownButton.h"
#include "game/weekly/giantknockdown/GiantKnockdownLogic.h"
#include "game/weekly/giantknockdown/GiantKnockdownOverlay.h"
#include "game/weekly/giantknockdown/GiantKnockdownPlayerController.h"

#include <string>

namespace Zorvex::Project {

GiantKnockdownController::GiantKnockdownController(std::shared_ptr<ChallengeGoalData> goal)
    : TimedWeeklyController(std::move(goal), Values) {}

GiantKnockdownController::~GiantKnockdownController() = default;

GiantKnockdownLogic* GiantKnockdownController::Logic() const { return _logic.Get(); }

void GiantKnockdownController::LoadGameAssets() {
    _logic = LoadWeeklyGame<GiantKnockdownLogic>(_data);
    GiantKnockdownLogic* logic = _logic.Get();
    // Without the logic there is nothing to kick or score, so the HUD is left as it is.
    if (!logic) return;
    logic->OnGiantKnockeddown.Add({this, &GiantKnockdownController::GiantKnockeddown});
    logic->OnMissedKick.Add({this, &GiantKnockdownController::MissedKick});
    if (BaseGameOverlayView* hud = gameOverlay()) hud->HideJoystick();
    // The joystick is hidden on whichever overlay is there, but the kick button exists only on
    // this game's own.
    if (auto* hud = dynamic_cast<GiantKnockdownOverlay*>(gameOverlay())) {
        if (GiantKnockdownButton* button = hud->OverlayGiantKnockdownButton()) {
            const Engine::Delegate<void()> kick(logic, &GiantKnockdownLogic::KickBall);
            // Removed before it is added, so loading again onto the same button still gives one
            // kick a press.
            button->OnButtonPressed.RemoveAll(kick);
            button->OnButtonPressed.Add(kick);
        }
        logic->OverlayView = hud;
    }
    // The kicks need no power: the shared switch off (the snap turns it on again, the button stays
    // off).
    SpecialPowerButton::EnablePowerupButton(false);
}

void GiantKnockdownController::ShowTutorialScreen() {
    TimedWeeklyController::ShowTutorialScreen();
    if (UI::TutorialOverlay* overlay = howToPlayOverlay()) {
        const Engine::Delegate<void()> dismissed(static_cast<WeeklyController*>(this), &WeeklyController::OnTutorialDismissed);
        // Showing the tutorial again on the same overlay would otherwise report its dismissal
        // twice for one click.
        overlay->DoneClicked.RemoveAll(dismissed);
        overlay->DoneClicked.Add(dismissed);
    }
}

void GiantKnockdownController::PopulatePlay() {
    // The result handler goes with the play: the old play's is dropped first.
    const Engine::Delegate<void(Play&)> result(static_cast<WeeklyController*>(this), &WeeklyController::OnPlayResultUpdated);
    if (Play* play = CurrentPlay()) play->OnPlayResultsRecorded.RemoveAll(result);
    TimedWeeklyController::PopulatePlay();
}

void GiantKnockdownController::IntroFinished() {
    TimedWeeklyController::IntroFinished();
    // The countdown waits for the base class to finish its part of the intro.
    if (GiantKnockdownLogic* logic = _logic.Get()) logic->StartCountdown();
}

void GiantKnockdownController::MissedKick() {
    // A miss puts the multiplier back to 1.
    if (_data) _data->SetMultiplier(1);
}

void GiantKnockdownController::GiantKnockeddown(GiantKnockdownPlayerController* giant) {
    if (!_data) return;
    // Registered before the event is built, so the score range sent already includes this hit.
    _data->RegisterGiantKnockeddown();
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        AnalyticsParameters parameters;
        parameters[std::string(ScoreParameter)] = WeeklyBuckets::GetScoreRange(_data->score());
        // The lane goes out as the number behind the giant's section, or 0 when no giant is given.
        parameters[std::string(LaneParameter)] = std::to_string(giant ? static_cast<int>(giant->Section) : 0);
        analytics->TrackAction(std::string(Keys::GiantKnockdown_Hit), parameters);
    }
}

void GiantKnockdownController::PlayComplete() {
    // The best is kept before the end's analytics and the outro, which see the old one.
    RecordBestScore(HighScoreKey, _data ? _data->score() : 0);
    // Set before the base call, so the HUD has the value to compare with when the end of the game
    // is shown.
    if (BaseGameOverlayView* hud = gameOverlay()) hud->PreviousHighScore = previousHighScore();
    TimedWeeklyController::PlayComplete();
}

void GiantKnockdownController::LocalDispose() {
    // The handler comes off before the base class disposes, while the current play can still be
    // reached; otherwise the play could call a controller that is gone.
    if (Play* play = CurrentPlay())
        play->OnPlayResultsRecorded.RemoveAll({static_cast<WeeklyController*>(this), &WeeklyController::OnPlayResultUpdated});
    TimedWeeklyController::LocalDispose();
}

} // namespace Zorvex::Project
