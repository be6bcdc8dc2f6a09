/*
 * Turns the throwing logic's events into score, attempts and the end of the game. LoadGameAssets
 * creates the logic and the data and subscribes to throws, landings and expired targets;
 * PopulatePlay and StartPlay then set the logic going. Attempts are spent when a ball lands
 * without points or a target expires, not when a ball is thrown. Once none are left,
 * SetDelayedLogicComplete stops the logic and starts the delay before the results, and
 * _gameCompleted makes later events count for nothing.
 */
#include "game/games/accuracy/ThrowingAccuracyController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/accuracy/ThrowingAccuracyData.h"
#include "game/games/accuracy/ThrowingAccuracyLogic.h"
#include "game/games/throwing/routes/ThrowingFactory.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <string>

namespace Zorvex::Project {

ThrowingAccuracyController::ThrowingAccuracyController(std::shared_ptr<ChallengeGoalData> goalData)
    : ChallengeController(std::move(goalData), false) {}

// Defined here because the header only declares ThrowingAccuracyData, and the unique_ptr needs its
// full type to destroy it.
ThrowingAccuracyController::~ThrowingAccuracyController() = default;

ThrowingAccuracyLogic* ThrowingAccuracyController::Logic() const { return _throwingLogic.Get(); }

void ThrowingAccuracyController::LoadGameAssets() {
    if (!_controller) _controller = GameController::Instance();
    const ArcadeAssets assets{FormationTemplate, OverlayTemplate, PlayOptions::NONE};
    // The data pointer goes in by reference for the loader to fill, which is why it is tested
    // again below before use.
    _throwingLogic = LoadArcadeGame<ThrowingAccuracyLogic>(
        assets, std::make_unique<ThrowingFactory>(DEFAULT_FIELD_STARTING_LOCATION), _throwingData);
    ThrowingAccuracyLogic* logic = _throwingLogic.Get();
    // Without a logic there is nothing to subscribe to, and the methods below that use it test the
    // reference each time.
    if (!logic) return;
    logic->OnBallThrown.Add({this, &ThrowingAccuracyController::OnBallThrown});
    logic->OnBallLanded.Add({this, &ThrowingAccuracyController::OnThrowLanded});
    logic->OnReceiverExpired.Add({this, &ThrowingAccuracyController::OnReceiverExpired});
    // Without a goal record (none from the menus) the game has its own number of attempts.
    if (!challengeGoalData() && _throwingData) _throwingData->Initialize(STARTING_ATTEMPTS);
}

void ThrowingAccuracyController::CheckForTutorial() {
    ShowHowToPlayOnFirstGame(TutorialFlag, AssetConstants::Tutorial::ThrowingAccuracyImages);
}

void ThrowingAccuracyController::ShowTutorialScreen() { PushHowToPlay(UI::TutorialOverlay::TutorialType::ThrowingAcc); }

void ThrowingAccuracyController::OnTutorialDismissed() {
    // The flag is cleared before the set-up runs again, so PopulatePlay has to bear being called
    // more than once.
    SetIsTutorialActive(false);
    PopulatePlay();
}

void ThrowingAccuracyController::PopulatePlay() {
    ThrowingAccuracyLogic* logic = _throwingLogic.Get();
    if (!logic) return;
    // The check does not hold up the set-up: stadium and logic are prepared whether or not a
    // tutorial is shown.
    CheckForTutorial();
    PrepareStadiumForPlay();
    logic->Setup();
}

void ThrowingAccuracyController::IntroFinished() {
    ChallengeController::IntroFinished();
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowHUD();
}

void ThrowingAccuracyController::StartPlay() {
    if (ThrowingAccuracyLogic* logic = _throwingLogic.Get()) logic->StartPlay();
}

void ThrowingAccuracyController::UpdateMultiplierTracker(int multiplier) {
    ChallengeController::UpdateMultiplierTracker(multiplier);
    // The logic needs its own copy for the floating score; the points that count are worked out in
    // the data with the data's multiplier.
    if (ThrowingAccuracyLogic* logic = _throwingLogic.Get()) logic->multiplier = multiplier;
}

void ThrowingAccuracyController::DisableControl() {
    if (ThrowingAccuracyLogic* logic = _throwingLogic.Get()) logic->ToggleControl(false);
}

// ---- the throws ----

void ThrowingAccuracyController::OnBallThrown() {
    // Attempts can be used up while a ball is still being aimed, when a target expires. That ball
    // is let go, and control ends here so that no other follows.
    if (_throwingData && _throwingData->remainingAttempts() <= 0) DisableControl();
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(PassEvent));
}

void ThrowingAccuracyController::OnThrowLanded(int points) {
    ThrowingAccuracyData* data = _throwingData.get();
    // A ball still in the air when the game ended changes nothing of the score it ended with.
    if (!data || _gameCompleted) return;
    // Kept so that the analytics can report what this throw earned rather than the total: 50
    // points at multiplier 3 are reported as 150.
    const int before = data->score();
    if (points <= 0) data->RegisterFailedThrow();
    else data->RegisterTargetHit(points);
    // Tested after hits too: a ball thrown once the attempts were gone can still score, and then
    // its landing ends the game.
    if (data->remainingAttempts() <= 0) {
        DisableControl();
        SetDelayedLogicComplete();
    }
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        AnalyticsParameters parameters;
        parameters["success"] = points > 0 ? "True" : "False";
        parameters["attempts remaining"] = std::to_string(data->remainingAttempts());
        parameters["score"] = std::to_string(data->score() - before);
        // Read after the throw was registered, so a hit made at 3 reports 4 and a miss reports 1.
        parameters["multiplier"] = std::to_string(data->multiplier());
        analytics->TrackEndTimedEvent(std::string(PassEvent), parameters);
    }
}

void ThrowingAccuracyController::OnReceiverExpired() {
    ThrowingAccuracyData* data = _throwingData.get();
    if (!data || _gameCompleted) return;
    data->RegisterReceiverDespawned();
    // A ball being aimed still counts: its landing ends the game.
    const ThrowingAccuracyLogic* logic = _throwingLogic.Get();
    // With one attempt left, an expiring target brings it to 0. The game ends now if no ball is
    // held, or if there is no logic to ask; balls already in the air do not delay it.
    if (data->remainingAttempts() <= 0 && !(logic && logic->isBallInQBHand())) {
        DisableControl();
        SetDelayedLogicComplete();
    }
}

// ---- the end ----

void ThrowingAccuracyController::SetDelayedLogicComplete() {
    if (_gameCompleted) return;
    // Set before the logic is stopped, so that an event raised while it clears its targets finds
    // the game already over and costs nothing.
    _gameCompleted = true;
    if (ThrowingAccuracyLogic* logic = _throwingLogic.Get()) logic->PlayComplete(true);
    StartResultDelay(LOGIC_COMPLETION_DELAY);
}

void ThrowingAccuracyController::PlayComplete() {
    ThrowingAccuracyData* data = _throwingData.get();
    if (!data) return;
    // Every step below uses this one value, so the goal check, the stored best and the clean-up
    // agree on the score.
    const int score = data->score();
    // Reaching the goal exactly is enough, as everywhere.
    CheckHighScore(score, previousHighScore());
    // The best is stored and the old one handed to the HUD before the turn to the stadium screen.
    EndGame(HighScoreKey, score);
    if (Field* stadium = field()) {
        stadium->ToggleCelebratoryParticleEffects(true);
        stadium->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Success);
    }
    if (ThrowingAccuracyLogic* logic = _throwingLogic.Get()) {
        // The logic stays alive after the game so that the quarterback can celebrate while the
        // results are shown.
        logic->SetSuccessAnimation();
        logic->DisableCameraObjectRelativeMovement();
    }
    ForgetQuinKeysWhenScoreless(score);
}

// Without data the game-over screen gets a score of 0.
void ThrowingAccuracyController::OutroFinished() { ShowGameOverWith(_throwingData ? _throwingData->score() : 0); }

// The target game scores no touchdowns: "tds" is always 0.
void ThrowingAccuracyController::TrackGameResults() { TrackScoreAndTouchdowns(Actions::Throwing_Accuracy_Game_Results); }

void ThrowingAccuracyController::CheckBonusReward() {
    if (_throwingData) AddBonusWhenReached(_throwingData->score());
}

void ThrowingAccuracyController::ResetGame() { RestartGame(TutorialFlag, ChallengeType::ThrowingAccuracy); }

void ThrowingAccuracyController::OnQuitPressed() {
    // The logic is disabled before the return to the menu begins.
    if (ThrowingAccuracyLogic* logic = _throwingLogic.Get()) logic->SetEnabled(false);
    ReturnToMenu();
}

void ThrowingAccuracyController::LocalDispose() {
    // The scene object is destroyed through the reference, so the reference may only be cleared
    // afterwards.
    if (ThrowingAccuracyLogic* logic = _throwingLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _throwingLogic.Reset();
}

} // namespace Zorvex::Project
