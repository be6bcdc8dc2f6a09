/*
 * Runs the interception game as a loop of plays. LoadGameAssets makes the logic and its score
 * data, PopulatePlay sets up a play and listens for its result, and StartPlay offers the snap
 * button. The snap starts the attempt, whose result is scored in OnPlayResultUpdated and shown as
 * a callout followed by a delay. PlayComplete then reads the score data to choose between another
 * play and the end of the game. The game runs with or without a goal record, and several rules
 * depend on which it is.
 */
#include "game/games/interception/InterceptionController.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/PrefsManager.h"
#include "game/core/cameras/CameraFollow.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/interception/InterceptionData.h"
#include "game/games/interception/InterceptionFactory.h"
#include "game/games/interception/InterceptionLogic.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <string>

namespace Zorvex::Project {

InterceptionController::InterceptionController(std::shared_ptr<ChallengeGoalData> goalData)
    : ChallengeController(std::move(goalData), false) {}

InterceptionController::~InterceptionController() = default;

InterceptionLogic* InterceptionController::Logic() const { return _interceptionLogic.Get(); }

void InterceptionController::LoadGameAssets() {
    if (!_controller) _controller = GameController::Instance();
    const ArcadeAssets assets{FormationTemplate, OverlayTemplate, PlayOptions::NONE};
    _interceptionLogic = LoadArcadeGame<InterceptionLogic>(assets, std::make_unique<InterceptionFactory>(), _interceptionData);
    if (BaseGameOverlayView* hud = gameOverlay()) hud->OnSnap.Add({this, &InterceptionController::OnSnapPressed});
    // Has to follow LoadArcadeGame, which is handed the data pointer to work with. Only a game
    // without a goal gets its attempts from this constant.
    if (!challengeGoalData() && _interceptionData) _interceptionData->Initialize(ARCADE_STARTING_ATTEMPTS);
}

void InterceptionController::CheckForTutorial() {
    ShowHowToPlayOnFirstGame(TutorialFlag, AssetConstants::Tutorial::InterceptionImages);
}

void InterceptionController::ShowTutorialScreen() { PushHowToPlay(UI::TutorialOverlay::TutorialType::Interception); }

// PopulatePlay runs from its start here, including its own tutorial check, so the active flag is
// cleared first.
void InterceptionController::OnTutorialDismissed() {
    SetIsTutorialActive(false);
    PopulatePlay();
}

void InterceptionController::PopulatePlay() {
    InterceptionLogic* logic = _interceptionLogic.Get();
    if (!logic) return;
    CheckForTutorial();
    PrepareStadiumForPlay();
    // The subscription belongs to the play, not to the logic, so it is made for each play that
    // SetupPlay returns; without it the result would never reach the score.
    if (const std::shared_ptr<InterceptionPlay> play = logic->SetupPlay())
        play->OnInterceptionPlayResultsRecorded.Add({this, &InterceptionController::OnPlayResultUpdated});
}

void InterceptionController::IntroFinished() {
    ChallengeController::IntroFinished();
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowHUD();
}

void InterceptionController::StartPlay() {
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ShowSnapButton();
    if (InterceptionLogic* logic = _interceptionLogic.Get()) logic->StartPlay();
}

// Opens the timed attempt event that OnPlayResultUpdated closes under the same name.
void InterceptionController::OnSnapPressed() {
    if (BaseGameOverlayView* hud = gameOverlay()) hud->HideSnapButton();
    if (InterceptionLogic* logic = _interceptionLogic.Get()) logic->PlayerSnappedBall();
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackTimedEvent(std::string(AttemptEvent));
}

void InterceptionController::OnPlayResultUpdated(BallState state, Play& /*play*/) {
    InterceptionData* data = _interceptionData.get();
    if (!data) return;
    const ChallengeGoalData* goal = challengeGoalData();
    // False only for a goal of type Attempts; a game without a goal passes true.
    const bool reduceAttempts = !goal || goal->goalType != GoalType::Attempts;
    // These starting values describe a miss, so the default case below has only the data to
    // update.
    const char* text = "MISSED!";
    CalloutStates callout = CalloutStates::Bad;
    std::string_view sound = AssetPaths::Audio::Interception_Red_Missed;
    const char* result = "missed";
    switch (state) {
    case BallState::Swat:
        data->RegisterPassSwatted(reduceAttempts);
        text = "INCOMPLETE!";
        callout = CalloutStates::Good;
        // An empty sound name means silence: the check before Play skips it.
        sound = {};
        result = "incomplete";
        break;
    case BallState::Interception:
        // One interception is enough to finish a goal assigned to this game, whatever its amount;
        // PlayComplete reads the flag. A goal of type Attempts plays on regardless.
        if (goal && goal->assignedChallengeType == ChallengeType::Interception) _interceptionComplete = true;
        data->RegisterIntercept(reduceAttempts);
        text = "INTERCEPTION!";
        callout = CalloutStates::Perfect;
        sound = AssetPaths::Audio::Interception_Green_Success;
        result = "interception";
        break;
    default: data->RegisterPassComplete(); break;
    }
    // The callout carries the game forward through its callback. Without a HUD there is no
    // callout, so the delay is started directly; otherwise the game would stop after this play.
    if (BaseGameOverlayView* hud = gameOverlay()) {
        hud->TriggerCalloutMessage(text, callout, {this, &InterceptionController::SetDelayedLogicComplete});
    } else {
        SetDelayedLogicComplete();
    }
    if (Tandrel::AudioManager* audio = _controller ? _controller->AudioManager() : nullptr; audio && !sound.empty())
        audio->Play(sound, "SFX", false, 1.0f);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        AnalyticsParameters parameters;
        parameters["result"] = result;
        // Read after the result was registered, so the number already reflects this play.
        parameters["attempts remaining"] = std::to_string(data->remainingAttempts());
        analytics->TrackEndTimedEvent(std::string(AttemptEvent), parameters);
    }
}

// The delay runs on the controller's own object, so the logic's clean-up at the end of its play
// cannot cut it short.
void InterceptionController::SetDelayedLogicComplete() { StartResultDelay(RESULTS_MODAL_DELAY); }

void InterceptionController::PlayComplete() {
    InterceptionData* data = _interceptionData.get();
    if (!data) return;
    Tandrel::PrefsManager* prefs = _controller ? _controller->PrefsManager() : nullptr;
    // With no stored score the best is -1, which even a score of 0 beats.
    const int best = prefs ? prefs->GetInt(HighScoreKey, -1) : -1;
    // Reaching the goal exactly is enough, for the reward as for the end.
    CheckHighScore(data->score(), best);
    SetPauseEnabled(true);
    const ChallengeGoalData* goal = challengeGoalData();
    const bool countsAttempts = goal && goal->goalType == GoalType::Attempts;
    // No attempts left always ends the game. With 2 left, a goal of type Attempts goes on whatever
    // the score, while any other game goes on only until the goal is reached or the interception
    // flag is set.
    const bool goesOn = data->remainingAttempts() > 0 && (countsAttempts || (!ReachedGoal(data->score()) && !_interceptionComplete));
    if (goesOn) {
        NextPlayBehindWipe();
        return;
    }
    EndGame(HighScoreKey, data->score());
    // Comes after EndGame and only on the final play, since the branch above returns early when
    // another play follows.
    if (InterceptionLogic* logic = _interceptionLogic.Get()) logic->DisableCameraObjectRelativeMovement();
}

void InterceptionController::OutroFinished() { ShowGameOverWith(_interceptionData ? _interceptionData->score() : 0); }

void InterceptionController::TrackGameResults() {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics || !_interceptionData) return;
    AnalyticsParameters parameters;
    parameters["score"] = std::to_string(_interceptionData->score());
    analytics->TrackAction(std::string(Actions::Interception_Game_Results), parameters);
}

void InterceptionController::CheckBonusReward() {
    if (_interceptionData) AddBonusWhenReached(_interceptionData->score());
}

void InterceptionController::ResetGame() { RestartGame(TutorialFlag, ChallengeType::Interception); }

void InterceptionController::OnQuitPressed() { ReturnToMenu(); }

// The logic reference doubles as the mark that clean-up is still due: it is emptied at the end, so
// a second call returns at once. The camera is reached through the logic and has to be reset
// before the logic's object is destroyed.
void InterceptionController::LocalDispose() {
    InterceptionLogic* logic = _interceptionLogic.Get();
    if (!logic) return;
    // The follow camera goes back to a plain camera for whatever comes next.
    if (CameraFollow* follow = logic->followCam()) follow->ResetValues();
    logic->GetScene().Destroy(&logic->GetSceneObject());
    _interceptionLogic.Reset();
}

} // namespace Zorvex::Project
