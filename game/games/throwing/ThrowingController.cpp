/*
 * Steers the passing game around its ThrowingLogic: it loads the assets, sets up each play, turns
 * the recorded result into score and analytics, and decides whether another play follows.
 * PopulatePlay subscribes OnPlayResultUpdated to the play that the logic returns. That handler
 * changes the ThrowingData and starts the result delay, and PlayComplete later reads the same data
 * to end the game or go on. The logic and the data exist only after LoadGameAssets, so the other
 * methods test them before use.
 */
#include "game/games/throwing/ThrowingController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/throwing/ThrowingData.h"
#include "game/games/throwing/ThrowingLogic.h"
#include "game/games/throwing/routes/ThrowingFactory.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <fmt/format.h>


namespace Zorvex::Project {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

} // namespace

ThrowingController::ThrowingController(std::shared_ptr<ChallengeGoalData> goalData)
    : ChallengeController(std::move(goalData), false) {}

ThrowingController::~ThrowingController() = default;

ThrowingLogic* ThrowingController::Logic() const { return _throwingLogic.Get(); }

// Integer division drops the value to a multiple of five: 37 / 5 * 5 is 35, which gives "35-39".
// The earlier tests take 1 to 4, which would otherwise read "0-4", and everything from 95 up.
std::string ThrowingController::GetDistanceRangeOneToHundred(int value) {
    if (value <= 0) return "0";
    if (value < 5) return "1-4";
    if (value >= 95) return "95+";
    const int lower = value / 5 * 5;
    return fmt::format("{}-{}", lower, lower + 4);
}

void ThrowingController::LoadGameAssets() {
    if (!_controller) _controller = GameController::Instance();
    const ArcadeAssets assets{FormationTemplate, OverlayTemplate, PlayOptions::THROWING};
    auto factory = std::make_unique<ThrowingFactory>(DEFAULT_FIELD_STARTING_LOCATION);
    _throwingLogic = LoadArcadeGame<ThrowingLogic>(assets, std::move(factory), _throwingData);
}

void ThrowingController::CheckForTutorial() { ShowHowToPlayOnFirstGame(TutorialFlag, AssetConstants::Tutorial::ThrowingImages); }

void ThrowingController::ShowTutorialScreen() { PushHowToPlay(UI::TutorialOverlay::TutorialType::Throwing); }

void ThrowingController::OnTutorialDismissed() {
    SetIsTutorialActive(false);
    PopulatePlay();
}

void ThrowingController::PopulatePlay() {
    ThrowingLogic* logic = _throwingLogic.Get();
    if (!logic) return;
    CheckForTutorial();
    PrepareStadiumForPlay();
    // Set before the play is thrown, because the logic reads it at the throw to choose the gold or
    // the blue ball trail.
    logic->isBonusModeActive = _throwingData && _throwingData->IsBonusModeActive();
    // The subscription belongs to this one play object, so it is made anew for each play that is
    // set up. A null play gets none, and no result will arrive for it.
    if (const std::shared_ptr<ThrowingPlay> play = logic->SetupPlay())
        play->OnPlayResultsRecorded.Add({this, &ThrowingController::OnPlayResultUpdated});
    PopulatePowerModePlay();
}

void ThrowingController::StartPlay() {
    if (ThrowingLogic* logic = _throwingLogic.Get()) logic->StartPlay();
}

void ThrowingController::IntroFinished() {
    ChallengeController::IntroFinished();
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowHUD();
}

void ThrowingController::OnBallSnap() {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(ThrowEvent));
    ChallengeController::OnBallSnap();
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowJoystick();
}

void ThrowingController::SetDelayedLogicComplete() { StartResultDelay(LOGIC_COMPLETION_DELAY); }

void ThrowingController::OnPlayResultUpdated(Play& play) {
    ThrowingData* data = _throwingData.get();
    if (!data) return;
    // Taken before any points are registered, so that the difference further down is what this
    // play alone earned.
    const int scoreBefore = data->score();
    // Yard lines count down to 0 at the goal, so start minus end is the gain: from 40 to 22 is 18
    // yards. A catch carried back behind the start gives a negative number.
    const int gained = play.startLocation() - play.endLocation();
    const bool success = play.wasPlaySuccessful();
    const bool touchdown = success && play.endLocation() == 0;

    if (success) {
        // Yards come before the touchdown, as they raise the multiplier that the touchdown uses.
        // From the 25 at multiplier 1, a touchdown earns 25 x 1, then 2 x 60, so 145 in all.
        data->RegisterYardsGained(gained);
        if (!touchdown) {
            SetDelayedLogicComplete();
        } else {
            data->RegisterTouchdown();
            if (BaseGameOverlayView* hud = gameOverlay()) {
                // The delay starts from the callout's callback, not at once. Without a HUD there
                // is no callout to call back, so the other branch starts the delay itself.
                hud->TriggerCalloutMessage("TOUCHDOWN!", CalloutStates::Perfect, {this, &ThrowingController::SetDelayedLogicComplete});
            } else {
                SetDelayedLogicComplete();
            }
            if (Field* stadium = field()) stadium->ToggleCelebratoryParticleEffects(true);
        }
        // A play that lost yards lowers the score and shows no text; an unchanged score still
        // shows 0.
        if (data->score() >= scoreBefore && _throwingLogic) _throwingLogic->ToggleDiegeticScoreText(data->score() - scoreBefore);
    } else {
        data->RegisterFailedThrow();
        SetDelayedLogicComplete();
    }

    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        // Both in yards: the pass from the quarterback to the catch, the run from the catch on.
        const ThrowingLogic* logic = _throwingLogic.Get();
        const int throwDistance = logic ? logic->ThrowDistance() : 0;
        // An incompletion or a sack has no run, so it reports 0 and falls into the "0" bucket.
        const int runDistance = logic && success ? logic->RunAfterCatchDistance(play.endLocation()) : 0;
        AnalyticsParameters parameters;
        parameters["success"] = Flag(success);
        parameters["throw distance"] = GetDistanceRangeOneToHundred(throwDistance);
        parameters["run distance"] = GetDistanceRangeOneToHundred(runDistance);
        parameters["touchdown"] = Flag(touchdown);
        parameters["attempts remaining"] = std::to_string(data->remainingAttempts());
        parameters["multiplier"] = std::to_string(data->multiplier());
        analytics->TrackEndTimedEvent(std::string(ThrowEvent), parameters);
    }
    OnPlayComplete();
}

void ThrowingController::PlayComplete() {
    ThrowingData* data = _throwingData.get();
    if (!data) return;
    Tandrel::PrefsManager* prefs = _controller ? _controller->PrefsManager() : nullptr;
    // -1 means that no best is stored, and it also stands in when the preferences can't be
    // reached, so a first score of 0 can be told from an old best of 0.
    const int best = prefs ? prefs->GetInt(HighScoreKey, -1) : -1;
    // The reward comes with the same test as the end of the game: reaching the goal is enough.
    CheckHighScore(data->score(), best);
    SetPauseEnabled(true);

    const ChallengeGoalData* goal = challengeGoalData();
    const bool countsAttempts = goal && goal->goalType == GoalType::Attempts;
    // Running out of attempts ends every game. Reaching the goal score ends it too, unless the
    // goal is of the Attempts type; with no goal record, ReachedGoal is still asked.
    const bool over = data->remainingAttempts() <= 0 || (!countsAttempts && ReachedGoal(data->score()));
    BaseGameOverlayView* hud = gameOverlay();
    if (over) {
        // As in every game: the old best (-1 for none, not 0) reaches the HUD before the outro.
        EndGame(HighScoreKey, data->score());
    } else {
        NextPlayBehindWipe();
    }
    if (hud) hud->ToggleJoystick(false, false);
}

void ThrowingController::OutroFinished() {
    ShowGameOverWith(_throwingData ? _throwingData->score() : 0);
}

void ThrowingController::TrackGameResults() {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics || !_throwingData) return;
    AnalyticsParameters parameters;
    parameters["score"] = std::to_string(_throwingData->score());
    parameters["tds"] = std::to_string(_throwingData->touchdowns());
    analytics->TrackAction(std::string(Actions::Throwing_Game_Results), parameters);
}

void ThrowingController::ResetGame() { RestartGame(TutorialFlag, ChallengeType::Throwing); }

void ThrowingController::OnQuitPressed() {
    if (ThrowingLogic* logic = _throwingLogic.Get()) {
        // Cleanup stops the routines and trajectories and destroys the ball before the logic is
        // disabled and the menu takes over.
        logic->Cleanup();
        logic->SetEnabled(false);
    }
    ReturnToMenu();
}

void ThrowingController::CheckBonusReward() {
    const ChallengeGoalData* goal = challengeGoalData();
    if (!goal || !_throwingData || !_controller) return;
    // Meeting the bonus amount exactly is enough. The coins are read while the argument is worked
    // out, so before the setter runs.
    if (_throwingData->score() >= goal->bonusGoalAmount) {
        ChallengeManager& challenges = _controller->ChallengeManager();
        // Reading the record empties it: put it back with the bonus added.
        challenges.SetCoinsEarnedFromChallenge(challenges.CoinsEarnedFromChallenge() + goal->bonusRewardAmount);
    }
}

void ThrowingController::LocalDispose() {
    // Destroys the logic's whole scene object, not just the component. The reference is reset
    // afterwards, so Logic() returns null and the guarded calls do nothing.
    if (ThrowingLogic* logic = _throwingLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _throwingLogic.Reset();
}

} // namespace Zorvex::Project
