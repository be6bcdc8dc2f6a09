/*
 * Runs the field-goal game as a loop of plays. PopulatePlay sets the distance, has the logic set
 * up a play and listens for its result; OnPlayResultUpdated scores that result and starts the
 * delayed callout; PlayComplete then either asks for the next play or ends the game. The outcome
 * of a kick travels to the next set-up through _lastKickState, while score, attempts and
 * multiplier live in _kickingData. LoadGameAssets has to run before the rest, and the methods that
 * use the data or the logic check for null.
 */
#include "game/games/kicking/KickingController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineWait.h"
#include "framework/PrefsManager.h"
#include "framework/RoutineHandler.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/plays/KickingFactory.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/ChallengeManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/kicking/KickingData.h"
#include "game/games/kicking/KickingLogic.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <string>

namespace Zorvex::Project {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

} // namespace

KickingController::KickingController(std::shared_ptr<ChallengeGoalData> goalData, bool /*drive*/)
    : ChallengeController(std::move(goalData), false) {}

KickingController::~KickingController() {
    // The waiting routine holds a bare pointer to this controller, so it must not outlive it.
    if (_resultsDelay) _resultsDelay->SetRoutine(nullptr);
}

KickingLogic* KickingController::Logic() const { return _kickingLogic.Get(); }

std::string KickingController::KickCountText(int kicks) {
    return kicks >= KICK_COUNT_CAP ? std::to_string(KICK_COUNT_CAP) + "+" : std::to_string(kicks);
}

void KickingController::LoadGameAssets() {
    if (!_controller) _controller = GameController::Instance();
    ChallengeGoalData* goal = challengeGoalData();
    // This writes to the shared goal record itself, so whoever reads attemptAmount afterwards sees
    // 3 instead of 0.
    if (goal && goal->attemptAmount == 0) goal->attemptAmount = STARTING_ATTEMPTS;
    const ArcadeAssets assets{FormationTemplate, OverlayTemplate, PlayOptions::KICKING, LogicActivation::LeaveInactive};
    _kickingLogic = LoadArcadeGame<KickingLogic>(assets, std::make_unique<KickingFactory>(), _kickingData);
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ToggleJoystick(false, false);
    // Only the Attempts goal moves the distance kick by kick; any other kicks from its starting
    // yardage (the factory's own default, 0, would score nothing).
    if (KickingLogic* logic = _kickingLogic.Get(); logic && goal && goal->goalType != GoalType::Attempts)
        logic->ChangeStartingLocation(goal->startingYardage);
    // Without a host there is no delay handler, and ShowResultsModal then goes straight to
    // PlayComplete with no callout.
    if (Engine::Component* host = routineHost()) _resultsDelay = std::make_unique<Tandrel::RoutineHandler>(*host);
}

void KickingController::CheckForTutorial() { ShowHowToPlayOnFirstGame(TutorialFlag, AssetConstants::Tutorial::KickingImages); }

void KickingController::ShowTutorialScreen() { PushHowToPlay(UI::TutorialOverlay::TutorialType::Kicking); }

void KickingController::OnTutorialDismissed() {
    SetIsTutorialActive(false);
    // Sets the play up a second time, since the first set-up went on beneath the tutorial. Before
    // the first kick the state is still Nil, so an Attempts goal is put at 10 yards again rather
    // than shifted.
    PopulatePlay();
}

void KickingController::PopulatePlay() {
    KickingLogic* logic = _kickingLogic.Get();
    if (!logic) return;
    CheckForTutorial();
    PrepareStadiumForPlay();
    const ChallengeGoalData* goal = challengeGoalData();
    // The distance has to be settled before SetupPlay generates the play. Two makes and a miss run
    // 10, 20, 30, then 20 yards; a miss at 10 stays at 10, because the logic clamps the shift.
    if (goal && goal->goalType == GoalType::Attempts) {
        switch (_lastKickState) {
        case LastKickState::Nil: logic->ChangeStartingLocation(ATTEMPTS_DISTANCE_START); break;
        case LastKickState::Success: logic->ShiftStartingLocation(ATTEMPTS_DISTANCE_STEP); break;
        case LastKickState::Fail: logic->ShiftStartingLocation(-ATTEMPTS_DISTANCE_STEP); break;
        }
    }
    // The old play is let go before it is replaced, so a late result from it cannot be scored, and
    // a play handed out twice is not listened to twice.
    if (_currentPlay) _currentPlay->OnPlayResultsRecorded.Remove({this, &KickingController::OnPlayResultUpdated});
    _currentPlay = logic->SetupPlay();
    if (_currentPlay) _currentPlay->OnPlayResultsRecorded.Add({this, &KickingController::OnPlayResultUpdated});
    PopulatePowerModePlay();
}

void KickingController::StartPlay() {
    if (KickingLogic* logic = _kickingLogic.Get()) logic->StartPlay();
}

void KickingController::IntroFinished() {
    ChallengeController::IntroFinished();
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowHUD();
}

void KickingController::OnBallSnap() {
    ChallengeController::OnBallSnap();
    // Opens the timed event that OnPlayResultUpdated closes under the same KickEvent name, so the
    // two names must stay equal.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(KickEvent));
}

void KickingController::OnPlayResultUpdated(Play& play) {
    KickingData* data = _kickingData.get();
    if (!data) return;
    // Taken before the kick is registered, because the points shown at the kicker are the
    // difference. At score 10 and multiplier 2, a make from 20 yards brings 50, and the text shows
    // 40.
    const int scoreBefore = data->score();
    ++_kickCount;
    const bool made = play.wasPlaySuccessful();
    if (made) {
        _lastKickState = LastKickState::Success;
        data->RegisterSuccessfulKick(play.startLocation());
        ShowResultsModal(true);
        if (data->score() >= scoreBefore && _kickingLogic) _kickingLogic->ToggleDiegeticScoreText(data->score() - scoreBefore);
    } else {
        _lastKickState = LastKickState::Fail;
        data->RegisterFailedKick();
        ShowResultsModal(false);
    }
    // Sent after scoring, so the attempts and multiplier are those left by this kick, not those it
    // was taken with.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        AnalyticsParameters parameters;
        parameters["success"] = Flag(made);
        parameters["kick_count"] = KickCountText(_kickCount);
        parameters["attempts remaining"] = std::to_string(data->remainingAttempts());
        parameters["multiplier"] = std::to_string(data->multiplier());
        analytics->TrackEndTimedEvent(std::string(KickEvent), parameters);
    }
}

void KickingController::ShowResultsModal(bool kickResult) {
    OnPlayComplete();
    if (!_resultsDelay) {
        PlayComplete();
        return;
    }
    // The routine is a static function that takes its values as parameters, which a coroutine
    // copies into its own frame. Captures of a lambda would be lost with the lambda while the
    // routine still waits.
    struct Delay {
        static Engine::Routine Run(KickingController* self, bool good) {
            co_await Engine::WaitSeconds(RESULTS_MODAL_DELAY);
            self->_resultsDelay->SetRoutine(nullptr);
            // Looked up after the wait, since the overlay may have changed meanwhile. Without one
            // no callout can report its end, so PlayComplete is called directly to keep the game
            // moving.
            BaseGameOverlayView* hud = self->gameOverlay();
            if (!hud) {
                self->PlayComplete();
                co_return;
            }
            if (good) {
                hud->TriggerCalloutMessage("IT'S GOOD!", CalloutStates::Perfect, {self, &KickingController::PlayComplete});
                if (Field* stadium = self->field()) stadium->ToggleCelebratoryParticleEffects(true);
            } else {
                hud->TriggerCalloutMessage("NO GOOD!", CalloutStates::Bad, {self, &KickingController::PlayComplete});
            }
        }
    };
    _resultsDelay->SetRoutine(Delay::Run(this, kickResult));
}

void KickingController::PlayComplete() {
    KickingData* data = _kickingData.get();
    if (!data) return;
    Tandrel::PrefsManager* prefs = _controller ? _controller->PrefsManager() : nullptr;
    // A missing record reads as -1, which tells it apart from a stored score of 0.
    const int best = prefs ? prefs->GetInt(HighScoreKey, -1) : -1;
    SetPauseEnabled(true);

    const ChallengeGoalData* goal = challengeGoalData();
    const bool countsAttempts = goal && goal->goalType == GoalType::Attempts;
    // An Attempts goal plays on until no attempts are left, whatever the score. Any other goal
    // also stops here as soon as the score reaches it, even with attempts in hand.
    if (data->remainingAttempts() > 0 && (countsAttempts || !ReachedGoal(data->score()))) {
        NextPlayBehindWipe();
        return;
    }
    // The reward with the same test as every game's end (reaching the goal is enough), before the
    // stadium screen's outro, which tells a success by it.
    CheckHighScore(data->score(), best);
    EndGame(HighScoreKey, data->score());
}

void KickingController::OutroFinished() { ShowGameOverWith(_kickingData ? _kickingData->score() : 0); }

void KickingController::TrackGameResults() {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics || !_kickingData) return;
    AnalyticsParameters parameters;
    parameters["score"] = std::to_string(_kickingData->score());
    analytics->TrackAction(std::string(Actions::Kicking_Game_Results), parameters);
}

void KickingController::ResetGame() {
    // Back to Nil, so that the first kick of a new Attempts game starts from 10 yards instead of
    // shifting from the last distance.
    _lastKickState = LastKickState::Nil;
    RestartGame(TutorialFlag, ChallengeType::Kicking);
}

void KickingController::OnQuitPressed() {
    if (KickingLogic* logic = _kickingLogic.Get()) logic->SetEnabled(false);
    ReturnToMenu();
}

void KickingController::CheckBonusReward() {
    const ChallengeGoalData* goal = challengeGoalData();
    if (!goal || !_kickingData || !_controller) return;
    // Reaching the bonus amount exactly is enough.
    if (_kickingData->score() >= goal->bonusGoalAmount) {
        ChallengeManager& challenges = _controller->ChallengeManager();
        // Reading the record empties it: put it back with the bonus added.
        challenges.SetCoinsEarnedFromChallenge(challenges.CoinsEarnedFromChallenge() + goal->bonusRewardAmount);
    }
}

void KickingController::LocalDispose() {
    // The pending callout and the play's listener go first, as both call back into this
    // controller. Only then is the logic's whole scene object destroyed, and the reference to it
    // cleared.
    if (_resultsDelay) _resultsDelay->SetRoutine(nullptr);
    if (_currentPlay) _currentPlay->OnPlayResultsRecorded.Remove({this, &KickingController::OnPlayResultUpdated});
    _currentPlay.reset();
    if (KickingLogic* logic = _kickingLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _kickingLogic.Reset();
}

} // namespace Zorvex::Project
