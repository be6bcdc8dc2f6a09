/*
 * Runs the catching drill from loading to game over, between the scene logic that judges each ball
 * and the data that keeps the score. The logic raises a catch or a miss with plain target points,
 * the data does the arithmetic, and the new multiplier is copied back so that the logic's next
 * floating text agrees with the score. Assets must be loaded before a play is populated or
 * started, since without a logic those calls return at once. The miss that uses up the attempts
 * cleans up the scene and completes the game.
 */
#include "game/games/catching/CatchingController.h"

#include "engine/core/SceneObject.h"
#include "framework/PrefsManager.h"
#include "game/core/field/Field.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/plays/RunningFactory.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/games/catching/CatchingData.h"
#include "game/games/catching/CatchingLogic.h"
#include "game/shell/GameController.h"
#include "game/ui/flow/TutorialOverlay.h"

#include <string>

namespace Zorvex::Project {

CatchingController::CatchingController(std::shared_ptr<ChallengeGoalData> goalData)
    : ChallengeController(std::move(goalData), false) {}

CatchingController::~CatchingController() = default;

CatchingLogic* CatchingController::Logic() const { return _catchingLogic.Get(); }

void CatchingController::LoadGameAssets() {
    if (!_controller) _controller = GameController::Instance();
    // The drill has no power mode.
    const ArcadeAssets assets{FormationTemplate, OverlayTemplate, PlayOptions::NONE};
    auto factory = std::make_unique<RunningFactory>(DEFAULT_FIELD_STARTING_LOCATION);
    _catchingLogic = LoadArcadeGame<CatchingLogic>(assets, std::move(factory), _catchingData);
}

void CatchingController::CheckForTutorial() { ShowHowToPlayOnFirstGame(TutorialFlag, AssetConstants::Tutorial::CatchingImages); }

void CatchingController::ShowTutorialScreen() { PushHowToPlay(UI::TutorialOverlay::TutorialType::Catching); }

void CatchingController::OnTutorialDismissed() {
    SetIsTutorialActive(false);
    PopulatePlay();
}

void CatchingController::PopulatePlay() {
    CatchingLogic* logic = _catchingLogic.Get();
    if (!logic) return;
    CheckForTutorial();
    PrepareStadiumForPlay();
    logic->SetupPlay();
    logic->OnCatch.Add({this, &CatchingController::OnCatch});
    logic->OnMiss.Add({this, &CatchingController::OnMiss});
}

void CatchingController::IntroFinished() {
    ChallengeController::IntroFinished();
    if (BaseGameOverlayView* hud = gameOverlay()) {
        hud->ShowHUD();
        hud->ShowJoystick();
    }
}

void CatchingController::StartPlay() {
    CatchingLogic* logic = _catchingLogic.Get();
    if (!logic) return;
    // StartGame sets the machines' routines going; the logic's own StartPlay follows it.
    logic->StartGame();
    logic->StartPlay();
}

void CatchingController::OnCatch(int score) {
    CatchingData* data = _catchingData.get();
    CatchingLogic* logic = _catchingLogic.Get();
    if (!data || !logic || _gameCompleted) return;
    // The score uses the multiplier from before this catch, the same one the floating text showed.
    // At x2 a 10 point target shows +20 and adds 20, and only then does x3 go to the logic.
    data->RegisterCatch(score);
    // A higher difficulty shortens the waits between shots; the logic caps the value at the start
    // of its next round.
    ++logic->difficulty;
    logic->multiplier = data->multiplier();
    // The event carries the target's plain points, but the multiplier already raised by this
    // catch.
    TrackPassResult(true, score);
}

void CatchingController::OnMiss() {
    CatchingData* data = _catchingData.get();
    CatchingLogic* logic = _catchingLogic.Get();
    if (!data || !logic || _gameCompleted) return;
    data->RegisterMiss();
    logic->multiplier = data->multiplier();
    if (data->remainingAttempts() <= 0) {
        // The machines and the firing routine go first, so no new ball is launched while the game
        // ends.
        CleanUp();
        PlayComplete();
    }
    // The last miss is reported too, after the game has been completed, with no attempts
    // remaining.
    TrackPassResult(false, 0);
}

void CatchingController::TrackPassResult(bool completed, int score) {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics || !_catchingData) return;
    AnalyticsParameters parameters;
    parameters["success"] = completed ? "True" : "False";
    parameters["score"] = std::to_string(score);
    parameters["multiplier"] = std::to_string(_catchingData->multiplier());
    parameters["attempts remaining"] = std::to_string(_catchingData->remainingAttempts());
    analytics->TrackAction(std::string(PassEvent), parameters);
}

void CatchingController::CleanUp() {
    if (CatchingLogic* logic = _catchingLogic.Get()) logic->Cleanup();
}

void CatchingController::PlayComplete() {
    CatchingData* data = _catchingData.get();
    if (!data || _gameCompleted) return;
    _gameCompleted = true;
    const int score = data->score();
    Tandrel::PrefsManager* prefs = _controller ? _controller->PrefsManager() : nullptr;
    // Compared before EndGame stores the new best. With no stored score, or no prefs, the old best
    // counts as -1, which is below even a score of 0.
    CheckHighScore(score, prefs ? prefs->GetInt(HighScoreKey, -1) : -1);
    // The best is stored and the old one handed to the HUD now, before the stadium screen's turn.
    EndGame(HighScoreKey, score);
    if (Field* stadium = field()) {
        stadium->ToggleCelebratoryParticleEffects(true);
        stadium->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Success);
    }
    if (CatchingLogic* logic = _catchingLogic.Get()) {
        // This also puts the logic in its Outro state, in which it no longer places the camera
        // behind the back.
        logic->SetSuccessAnimation();
        logic->DisableCameraObjectRelativeMovement();
    }
    ForgetQuinKeysWhenScoreless(score);
}

void CatchingController::OutroFinished() { ShowGameOverWith(_catchingData ? _catchingData->score() : 0); }

void CatchingController::TrackGameResults() { TrackScoreAndTouchdowns(Actions::Catching_Game_Results); }

void CatchingController::ResetGame() { RestartGame(TutorialFlag, ChallengeType::Catching); }

void CatchingController::OnQuitPressed() {
    CleanUp();
    ReturnToMenu();
}

void CatchingController::CheckBonusReward() { AddBonusWhenReached(_catchingData ? _catchingData->score() : 0); }

void CatchingController::LocalDispose() {
    // The logic's whole object is destroyed, then the reference is dropped so that Logic() gives
    // null from here on.
    if (CatchingLogic* logic = _catchingLogic.Get()) logic->GetScene().Destroy(&logic->GetSceneObject());
    _catchingLogic.Reset();
}

} // namespace Zorvex::Project
