/*
 * Runs a weekly game from loading to the hand-back of its score, steered by the row in _values and
 * by the hooks a derived controller overrides. PopulatePlay prepares a play and subscribes to its
 * result; the result is scored and starts the delayed completion, and PlayComplete then moves on
 * to another play or ends the game. The steps fetch the HUD, logic, goal and record when they need
 * them and allow for their absence. _runningData decides whether plays are scored here, and
 * _isIntroFinished holds the power button back until the intro is over.
 */
#include "game/weekly/frame/WeeklyController.h"

#include "engine/core/Scene.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/hud/CalloutStates.h"
#include "game/core/plays/Play.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/MenuState.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/Superpower.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"

#include <any>

namespace Zorvex::Project {

WeeklyController::WeeklyController(std::shared_ptr<ChallengeGoalData> goalData, const WeeklyGameValues& values)
    : ChallengeController(std::move(goalData), false), _values(values) {}

WeeklyController::~WeeklyController() = default;

// ---- loading ----

void WeeklyController::SetupWeeklyPowerButton() {
    switch (_values.powerButton) {
    case WeeklyGameValues::PowerButtonStep::FromGoal: SetupPowerButton(_values.power); break;
    case WeeklyGameValues::PowerButtonStep::Off:
        if (BaseGameOverlayView* hud = gameOverlay()) hud->SetPowerButtonActive(false);
        break;
    case WeeklyGameValues::PowerButtonStep::Untouched: break;
    }
}

SpecialPowerButton* WeeklyController::PowerButton() const {
    const BaseGameOverlayView* hud = gameOverlay();
    return hud ? hud->GetSpecialPowerButton() : nullptr;
}

void WeeklyController::HookPowerToButton(Superpower& power) const {
    power.PowerButton = PowerButton();
    power.SubscribePowerControls();
}

void WeeklyController::SetPowerButtonClickable(bool clickable) const {
    if (SpecialPowerButton* button = PowerButton()) button->SetClickable(clickable);
}

Play* WeeklyController::CurrentPlay() const {
    const ChallengeLogicBase* logic = logicBase();
    return logic ? logic->currentAnyPlay() : nullptr;
}

// ---- the tutorial gate and the help button ----

void WeeklyController::CheckForTutorial() {
    // The call stands left of the && because it has to run for games that do not log too; swapped,
    // the pictures would depend on logsShowTutorial.
    if (ShowHowToPlayOnFirstGame(_values.tutorialFlag, _values.tutorialPictures) && _values.logsShowTutorial)
        Engine::Log::Info(ShowTutorialLog);
}

void WeeklyController::ShowTutorialScreen() { PushHowToPlay(_values.tutorialType); }

void WeeklyController::OnTutorialDismissed() {
    // The active flag is dropped before PopulatePlay, which goes through CheckForTutorial again.
    SetIsTutorialActive(false);
    PopulatePlay();
}

// ---- plays ----

void WeeklyController::PopulatePlay() {
    ChallengeLogicBase* logic = logicBase();
    if (!logic) return;
    CheckForTutorial();
    PrepareStadiumForPlay();
    BaseGameOverlayView* hud = gameOverlay();
    if (_values.joystick && hud) hud->ToggleJoystick(true, true);
    // A play populated before the intro has ended leaves the button to IntroFinished; later plays
    // show it here.
    if (_values.power != PowerupType::NONE && _isIntroFinished) ShowPowerButton();
    const ChallengeGoalData* goal = challengeGoalData();
    // The start moves back one step per touchdown: with the constant at 10, no touchdowns give 10
    // and two give 30.
    if (_values.startYardStep && goal && goal->goalType == GoalType::Attempts && scoringData())
        logic->ChangeStartingLocation(PLAY_NOW_STARTING_LOCATION + PLAY_NOW_STARTING_LOCATION * scoringData()->touchdowns());
    if (Play* play = logic->SetupAnyPlay()) play->OnPlayResultsRecorded.Add({this, &WeeklyController::OnPlayResultUpdated});
}

void WeeklyController::StartPlay() {
    if (ChallengeLogicBase* logic = logicBase()) logic->StartPlay();
}

void WeeklyController::IntroFinished() {
    ChallengeController::IntroFinished();
    if (BaseGameOverlayView* hud = gameOverlay()) {
        hud->ShowHUD();
        if (_values.joystick) hud->ShowJoystick();
    }
    _isIntroFinished = true;
    if (_values.power != PowerupType::NONE) ShowPowerButton();
}

void WeeklyController::ShowPowerButton() {
    // A goal without a power for the player's team keeps the button off (the loading switched it off).
    const ChallengeGoalData* goal = challengeGoalData();
    if (!goal || !goal->UsesSuperPowers()) return;
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowSpecialPowerButton();
    if (SpecialPowerButton* button = PowerButton()) button->SetButtonState(SpecialPowerButton::ButtonState::Idle, false);
}

void WeeklyController::OnPlayResultUpdated(Play& play) {
    if (_runningData) {
        ScoreRunningPlay(play, *_runningData, logicBase());
        return;
    }
    SetDelayedLogicComplete();
    OnPlayComplete();
}

void WeeklyController::ScoreRunningPlay(Play& play, WeeklyRunningData& data, ChallengeLogicBase* scorer) {
    // Taken before anything is registered, so the difference shown at the end covers yards and
    // touchdown together.
    const int scoreBefore = data.score();
    // Locations count down to 0 at the goal line: 30 to 0 is 30 yards and a touchdown, while 30 to
    // 35 is a loss, -5 yards.
    const int yards = play.startLocation() - play.endLocation();
    const bool touchdown = play.endLocation() == 0;
    // Yards go first because a touchdown raises the multiplier. With WeeklyScoringData<1, 10> at
    // multiplier 2, a 30-yard touchdown scores 60 + 20 = 80; the other way round the yards would
    // count three times, for 110.
    data.RegisterYardsGained(yards);
    OnYardsScored(play, yards, touchdown);
    BaseGameOverlayView* hud = gameOverlay();
    if (touchdown) {
        data.RegisterTouchdown();
        if (hud) {
            hud->TriggerCalloutMessage(std::string(TouchdownCallout), CalloutStates::Perfect,
                                       {this, &WeeklyController::SetDelayedLogicComplete});
            hud->HideSpecialPowerButton();
        } else {
            // Without a HUD there is no callout whose end could start the delay, so it starts
            // here; otherwise PlayComplete would not be scheduled.
            SetDelayedLogicComplete();
        }
        if (Field* stadium = field()) stadium->ToggleCelebratoryParticleEffects(true);
        OnTouchdownScored();
    } else {
        data.RegisterConsumedAttempt();
        SetDelayedLogicComplete();
    }
    // Lost yards can lower the score, and then no text appears; an unchanged score still shows 0.
    if (data.score() >= scoreBefore && scorer) scorer->ToggleDiegeticScoreText(data.score() - scoreBefore);
    OnPlayComplete();
}

void WeeklyController::SetDelayedLogicComplete() { StartResultDelay(_values.resultsDelay); }

bool WeeklyController::IsGameOver() const {
    const BaseScoringData* data = scoringData();
    // No record counts as game over, so PlayComplete ends the game instead of starting another
    // play.
    if (!data) return true;
    const ChallengeGoalData* goal = challengeGoalData();
    return data->remainingAttempts() <= 0 || (goal && goal->goalType != GoalType::Attempts && ReachedGoal(data->score()));
}

bool WeeklyController::EndsSuccessfully() const {
    const ChallengeGoalData* goal = challengeGoalData();
    // A missing goal also counts as a win, and an Attempts goal is won whatever the score.
    if (!goal || goal->goalType == GoalType::Attempts || goal->completedChallenge) return true;
    const BaseScoringData* data = scoringData();
    return data && ReachedGoal(data->score());
}

void WeeklyController::PlayComplete() {
    SetPauseEnabled(true);
    if (IsGameOver()) {
        EndWeeklyGame();
    } else {
        NextPlayBehindWipe();
    }
    ResetPower();
}

void WeeklyController::EndWeeklyGame() {
    TrackGameResults();
    TurnToFaceJumbotron(0.0f, EndsSuccessfully());
    if (BaseGameOverlayView* hud = gameOverlay()) {
        hud->HideHUD();
        hud->HideSpecialPowerButton();
    }
}

// ---- the end, restart and quit ----

void WeeklyController::TrackGameResults() {
    GameController* root = gameController();
    Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    const std::string flag(_values.playedBeforeKey);
    // Read here and set only at the end of the function, so the first finished game reports
    // "False" as its replay value and later ones "True". Without prefs or a key it stays "False".
    const bool playedBefore = prefs && !flag.empty() && prefs->GetBool(flag, false);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance(); analytics && !_values.gameOverEvent.empty()) {
        AnalyticsParameters parameters;
        parameters[std::string(ScoreParameter)] = WeeklyBuckets::GetScoreRange(scoringData() ? scoringData()->score() : 0);
        AddGameOverParameters(parameters);
        // Written after the hook, so this value wins over one a game stored under the same key.
        parameters[std::string(ReplayParameter)] = playedBefore ? "True" : "False";
        analytics->TrackAction(std::string(_values.gameOverEvent), parameters);
    }
    // Set even when no event was sent, since it records the finished game and not the tracking.
    if (prefs && !flag.empty()) prefs->SetBool(flag, true);
}

void WeeklyController::HandBackScore() const {
    GameController* root = gameController();
    if (WeeklyChallengeManager* weekly = root ? root->WeeklyChallengeManager() : nullptr)
        weekly->TemporaryScore = scoringData() ? scoringData()->score() : 0;
}

void WeeklyController::OutroFinished() {
    // Stored before the mode change, so the manager already holds the score when the menu mode is
    // asked for.
    HandBackScore();
    GameController* root = gameController();
    if (Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr)
        modes->ChangeMode<MenuMode>({std::any(MenuState::PostWeeklyChallenges)});
}

void WeeklyController::ResetGame() { RestartGame(_values.type); }

void WeeklyController::OnQuitPressed() {
    if (ChallengeLogicBase* logic = logicBase()) logic->SetEnabled(false);
    ReturnToMenu();
}

void WeeklyController::LocalDispose() {
    // The logic sits on the formation's root, so destroying its scene object takes the whole
    // formation out of the scene, not just the component.
    if (ChallengeLogicBase* logic = logicBase()) logic->GetScene().Destroy(&logic->GetSceneObject());
}

} // namespace Zorvex::Project
