/*
 * Runs the arcade running game around its logic and its score data. A play goes from PopulatePlay,
 * which sets it up and listens for its result, through the snap to OnPlayResultUpdated, which
 * turns the result into points and starts the delay before what follows. PlayComplete then either
 * goes on to the next play or ends the game. LoadGameAssets has to come first, since the logic,
 * the data and the game controller are empty until then; the methods that use them check for null.
 */
#include "game/games/running/RunningController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/RunningFactory.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/running/RunningData.h"
#include "game/games/running/RunningLogic.h"
#include "game/powers/modes/SuperheroGameMode.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <fmt/format.h>


namespace Zorvex::Project {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

} // namespace

RunningController::RunningController(std::shared_ptr<ChallengeGoalData> goalData, bool tutorial)
    : ChallengeController(std::move(goalData), tutorial) {}

RunningController::~RunningController() = default;

RunningLogic* RunningController::Logic() const { return _runningLogic.Get(); }

// The loader takes _runningData by reference and fills it; nothing else here assigns it.
void RunningController::LoadGameAssets() {
    _controller = GameController::Instance();
    const ArcadeAssets assets{FormationTemplate, OverlayTemplate, PlayOptions::RUNNING};
    auto factory = std::make_unique<RunningFactory>(DEFAULT_FIELD_STARTING_LOCATION);
    _runningLogic = LoadArcadeGame<RunningLogic>(assets, std::move(factory), _runningData);
}

void RunningController::CheckForTutorial() { ShowHowToPlayOnFirstGame(TutorialFlag, AssetConstants::Tutorial::RunningImages); }

void RunningController::ShowTutorialScreen() { PushHowToPlay(UI::TutorialOverlay::TutorialType::Running); }

// The flag drops before the play is set up again, so that PopulatePlay runs with the tutorial
// over.
void RunningController::OnTutorialDismissed() {
    SetIsTutorialActive(false);
    PopulatePlay();
}

void RunningController::PopulatePlay() {
    RunningLogic* logic = _runningLogic.Get();
    if (!logic) return;
    CheckForTutorial();
    PrepareStadiumForPlay();
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ToggleJoystick(true, true);
    const ChallengeGoalData* goal = challengeGoalData();
    // With a goal that counts attempts, the start moves farther out with the touchdowns: yard 10
    // with none, yard 40 with three. This comes before SetupPlay, which generates the play and
    // reads its starting location.
    if (goal && goal->goalType == GoalType::Attempts && _runningData)
        logic->ChangeStartingLocation(10 + 10 * _runningData->touchdowns());
    // SetupPlay gives null when no play could be made; then there is no result to listen for.
    if (const std::shared_ptr<RunningPlay> play = logic->SetupPlay())
        play->OnPlayResultsRecorded.Add({this, &RunningController::OnPlayResultUpdated});
    PopulatePowerModePlay();
}

void RunningController::StartPlay() {
    if (RunningLogic* logic = _runningLogic.Get()) logic->StartPlay();
}

void RunningController::IntroFinished() {
    ChallengeController::IntroFinished();
    if (BaseGameOverlayView* hud = gameOverlay()) {
        hud->ShowHUD();
        hud->ShowJoystick();
    }
}

void RunningController::OnBallSnap() {
    ChallengeController::OnBallSnap();
    // The runner counts his dodges over the whole game; a play reports its own.
    const Runningback* back = _runningLogic ? _runningLogic->GetRunningback() : nullptr;
    _brokenTacklesAtSnap = back ? back->BrokenTackles : 0;
    // Opens the timed event that OnPlayResultUpdated closes under the same name, so it spans the
    // run.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(RunEvent));
}

void RunningController::OnPlayResultUpdated(Play& play) {
    RunningData* data = _runningData.get();
    if (!data) return;
    // Taken before the data changes: the score to work out the points of this play, the attempts
    // and the multiplier so that the analytics report what the run was played with.
    const int scoreBefore = data->score();
    const int attemptsBefore = data->remainingAttempts();
    const int multiplierBefore = data->multiplier();
    // Locations count yards down to the goal line at 0, so a run from 20 to 13 gains 7.
    const int distance = play.startLocation() - play.endLocation();
    const bool touchdown = play.endLocation() == 0;
    const Runningback* back = _runningLogic ? _runningLogic->GetRunningback() : nullptr;
    // The broken tackles of this run alone: 5 at the snap and 7 now make 2.
    const int brokenTackles = back ? back->BrokenTackles - _brokenTacklesAtSnap : 0;

    // Yards are scored first, with the multiplier the run began with. A touchdown from 20 at
    // multiplier 2 adds 40 here and 120 below, 160 in all, and leaves the multiplier at 3.
    data->RegisterYardsGained(distance);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        AnalyticsParameters parameters;
        parameters["distance"] = std::to_string(distance);
        parameters["touchdown"] = Flag(touchdown);
        parameters["attempts remaining"] = std::to_string(attemptsBefore);
        parameters["broken tackles"] = std::to_string(brokenTackles);
        parameters["multiplier"] = std::to_string(multiplierBefore);
        analytics->TrackEndTimedEvent(std::string(RunEvent), parameters);
    }

    if (touchdown) {
        data->RegisterTouchdown();
        BaseGameOverlayView* hud = gameOverlay();
        // With a HUD the result delay waits for the call-out to finish. Without one nothing would
        // call StartTouchdownDelay, so the delay starts at once.
        if (hud) {
            hud->TriggerCalloutMessage("TOUCHDOWN!", CalloutStates::Perfect, {this, &RunningController::StartTouchdownDelay});
        } else {
            StartResultDelay(RESULTS_MODAL_DELAY);
        }
        if (Field* stadium = field()) stadium->ToggleCelebratoryParticleEffects(true);
    } else {
        data->RegisterConsumedAttempt();
        StartResultDelay(RESULTS_MODAL_DELAY);
    }
    // The text shows the points of the whole play, yards and touchdown together; a play without a
    // gain shows 0.
    if (data->score() >= scoreBefore && _runningLogic) _runningLogic->ToggleDiegeticScoreText(data->score() - scoreBefore);
    OnPlayComplete();
}

void RunningController::StartTouchdownDelay() { StartResultDelay(RESULTS_MODAL_DELAY); }

void RunningController::PlayComplete() {
    RunningData* data = _runningData.get();
    if (!data) return;
    Tandrel::PrefsManager* prefs = _controller ? _controller->PrefsManager() : nullptr;
    // -1 stands for no stored best, or no prefs to read it from, which keeps it apart from a best
    // of 0.
    const int best = prefs ? prefs->GetInt(HighScoreKey, -1) : -1;
    CheckHighScore(data->score(), best);
    SetPauseEnabled(true);

    const ChallengeGoalData* goal = challengeGoalData();
    const bool countsAttempts = goal && goal->goalType == GoalType::Attempts;
    // Running out of attempts ends the game whatever the goal. With attempts left, reaching the
    // goal score ends it too, unless the goal counts attempts; a missing goal is treated as one
    // that doesn't.
    const bool goesOn = data->remainingAttempts() > 0 && (countsAttempts || !ReachedGoal(data->score()));
    if (goesOn) {
        NextPlayBehindWipe();
        return;
    }
    // The best is kept and the old one (-1 for none) handed to the HUD before the stadium
    // screen's outro starts, so the game-over screen never sees a best of 0 that was none.
    EndGame(HighScoreKey, data->score());
}

void RunningController::OutroFinished() {
    ShowGameOverWith(_runningData ? _runningData->score() : 0);
}

void RunningController::TrackGameResults() {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics || !_runningData) return;
    AnalyticsParameters parameters;
    parameters["score"] = std::to_string(_runningData->score());
    parameters["tds"] = std::to_string(_runningData->touchdowns());
    analytics->TrackAction(std::string(Actions::Running_Game_Results), parameters);
}

void RunningController::ResetGame() { RestartGame(TutorialFlag, ChallengeType::Running); }

void RunningController::OnQuitPressed() {
    if (RunningLogic* logic = _runningLogic.Get()) logic->SetEnabled(false);
    ReturnToMenu();
}

void RunningController::CheckBonusReward() {
    const ChallengeGoalData* goal = challengeGoalData();
    if (!goal || !_runningData || !_controller) return;
    // Reaching the amount exactly earns the bonus too.
    if (_runningData->score() >= goal->bonusGoalAmount) {
        ChallengeManager& challenges = _controller->ChallengeManager();
        // Reading the record empties it: put it back with the bonus added.
        challenges.SetCoinsEarnedFromChallenge(challenges.CoinsEarnedFromChallenge() + goal->bonusRewardAmount);
    }
}

// Destroys the object that carries the logic, then drops the reference, so that Logic() gives null
// from here on.
void RunningController::LocalDispose() {
    if (RunningLogic* logic = _runningLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _runningLogic.Reset();
}

} // namespace Zorvex::Project
