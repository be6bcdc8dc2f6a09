/*
 * Runs the uprights game, in which the logic reports each kick as made or missed and the
 * controller sends analytics before it updates the record. A made kick scores, and play goes on; a
 * miss uses up an attempt, and the one that leaves none stops the logic and ends the game. The
 * left and right buttons go straight to the logic, and they are on show from StartPlay until the
 * end.
 */
#include "game/weekly/uprights/UprightController.h"

#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/weekly/uprights/UprightData.h"
#include "game/weekly/uprights/UprightOverlay.h"

#include <string>

namespace Zorvex::Project {

UprightController::UprightController(std::shared_ptr<ChallengeGoalData> goalData) : WeeklyController(std::move(goalData), Values) {}

UprightController::~UprightController() = default;

UprightOverlay* UprightController::Overlay() const { return dynamic_cast<UprightOverlay*>(gameOverlay()); }

void UprightController::LoadGameAssets() {
    // Three attempts whatever the goal record carries; the record starts from them.
    if (ChallengeGoalData* goal = challengeGoalData()) goal->attemptAmount = STARTING_ATTEMPTS;
    _logic = LoadWeeklyGame<UprightLogic>(_data);
    UprightLogic* logic = _logic.Get();
    if (!logic) return;
    logic->OnKickSuccess.Add({this, &UprightController::KickSuccess});
    logic->OnKickFailure.Add({this, &UprightController::KickFailure});
    if (UprightOverlay* hud = Overlay()) {
        hud->HideHUD();
        hud->OnRightPressed.Add({logic, &UprightLogic::RightPressed});
        hud->OnLeftPressed.Add({logic, &UprightLogic::LeftPressed});
        // Hidden until StartPlay, so no direction can be pressed during the setup.
        hud->ShowDirectionalButtons(false);
    }
}

void UprightController::PopulatePlay() {
    // Without a logic nothing is prepared, and the tutorial check is skipped too.
    UprightLogic* logic = _logic.Get();
    if (!logic) return;
    CheckForTutorial();
    PrepareStadiumForPlay();
    logic->SetupPlay();
}

void UprightController::StartPlay() {
    if (UprightLogic* logic = _logic.Get()) logic->StartPlay();
    if (UprightOverlay* hud = Overlay()) hud->ShowDirectionalButtons(true);
}

void UprightController::KickSuccess() {
    if (!_data) return;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
    {
        AnalyticsParameters parameters;
        // Read before the kick is registered, so this is the multiplier as it stood when the kick
        // was made.
        parameters["multiplier"] = std::to_string(_data->multiplier());
        analytics->TrackAction(std::string(Keys::Upright_Catch), parameters);
    }
    _data->RegisterSuccessfulKick(SCORE_PER_KICK);
}

void UprightController::KickFailure(UprightLogic::Kick kick) {
    if (!_data) return;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
    {
        AnalyticsParameters parameters;
        // Also read before the record changes: the first miss of three reports 3 attempts left and
        // the last one reports 1.
        parameters["attempts_left"] = std::to_string(_data->remainingAttempts());
        parameters["position"] = std::to_string(kick.segment);
        parameters["distance"] = std::to_string(kick.distance);
        analytics->TrackAction(std::string(Keys::Upright_Miss), parameters);
    }
    _data->RegisterFailedKick();
    // With three attempts the first two misses return here and play goes on; the third falls
    // through to the ending.
    if (_data->remainingAttempts() > 0) return;
    // Stopped before the ending, so the logic is not still playing while the outro runs.
    if (UprightLogic* logic = _logic.Get()) logic->StopPlay();
    PlayComplete();
}

// The end of the game, at once. The score is handed back only when the outro ends (the frame's
// OutroFinished): a quit from the pause menu meanwhile hands nothing back.
void UprightController::PlayComplete() {
    // The frame's own PlayComplete is not called, since no further play follows. Pausing is
    // allowed again first, which keeps the pause menu within reach during the outro.
    SetPauseEnabled(true);
    EndWeeklyGame();
    if (UprightOverlay* hud = Overlay()) hud->ShowDirectionalButtons(false);
}

} // namespace Zorvex::Project
