/*
 * Connects the bodyguard game's logic to its scoring, analytics and first-swipe prompt.
 * LoadGameAssets loads the logic and subscribes to its events; from then on a knock-down goes to
 * RegisterHit, which scores it, shows the points and reports it. When the tutorial was active, the
 * first defender in bounds freezes time and pushes the prompt, and the next swipe closes it. The
 * handlers check for missing data, logic or analytics and skip the work that depends on them.
 */
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/core/hud/BaseGameOverlayView.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/shell/GameController.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardOverlay.h"

namespace Zorvex::Project {

RunningbackBodyguardController::RunningbackBodyguardController(std::shared_ptr<ChallengeGoalData> goal)
    : WeeklyController(std::move(goal), Values) {}

RunningbackBodyguardController::~RunningbackBodyguardController() = default;

RunningbackBodyguardOverlay* RunningbackBodyguardController::Prompt() const { return _rbbtutOverlay.Get(); }

void RunningbackBodyguardController::LoadGameAssets() {
    _logic = LoadWeeklyGame<RunningbackBodyguardLogic>(_data);
    RunningbackBodyguardLogic* logic = _logic.Get();
    // Without the logic nothing is subscribed and the prompt's template stays unloaded.
    if (!logic) return;
    logic->FirstPlayerInBounds.Add({this, &RunningbackBodyguardController::FirstPlayerInBounds});
    logic->Swipe.Add({this, &RunningbackBodyguardController::Swipe});
    logic->OnHit.Add({this, &RunningbackBodyguardController::RegisterHit});
    // The swipes are the controls: no joystick in this game.
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ToggleJoystick(false, false);
    _rbbtutTemplate = Engine::Resources::LoadTemplate(AssetPaths::Game::RunningbackBodyguard::TutorialOverlay);
}

void RunningbackBodyguardController::CheckForTutorial() {
    WeeklyController::CheckForTutorial();
    // Remembered for the rest of the game, since the prompt comes up later, when the tutorial may
    // no longer be active.
    if (isTutorialActive()) _tutorial = true;
}

void RunningbackBodyguardController::RegisterHit() {
    RunningbackBodyguardData* data = _data.get();
    RunningbackBodyguardLogic* logic = _logic.Get();
    if (!data || !logic) return;
    // Scored first, so the multiplier and score range reported below already include this hit.
    const int points = data->RegisterHit();
    logic->ToggleDiegeticScoreText(points);
    // Only the report depends on analytics; the points are counted and shown without it.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        AnalyticsParameters parameters;
        parameters[std::string(MultiplierParameter)] = std::to_string(data->multiplier());
        parameters[std::string(ScoreParameter)] = WeeklyBuckets::GetScoreRange(data->score());
        parameters[std::string(DifficultyParameter)] = logic->DifficultyString();
        analytics->TrackAction(std::string(Keys::RunningbackBodyguard_Block), parameters);
    }
}

void RunningbackBodyguardController::OnYardsScored(const Play& /*play*/, int /*yards*/, bool touchdown) {
    RunningbackBodyguardLogic* logic = _logic.Get();
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    // A touchdown is reported by OnTouchdownScored, so it is left out here and not sent as a hit.
    if (touchdown || !logic || !analytics || !_data) return;
    // Sent before the attempt is taken.
    AnalyticsParameters parameters;
    parameters[std::string(AttemptsLeftParameter)] = std::to_string(_data->remainingAttempts());
    // Reported the other way round from CanBlock: being able to block means no cooldown, so true
    // is sent as "False".
    parameters[std::string(CooldownParameter)] = logic->CanBlock() ? "False" : "True";
    parameters[std::string(DifficultyParameter)] = logic->DifficultyString();
    analytics->TrackAction(std::string(Keys::RunningbackBodyguard_Hit), parameters);
}

void RunningbackBodyguardController::OnTouchdownScored() {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics || !_data) return;
    AnalyticsParameters parameters;
    // The score goes out as a range and not as the exact number.
    parameters[std::string(ScoreParameter)] = WeeklyBuckets::GetScoreRange(_data->score());
    analytics->TrackAction(std::string(Keys::RunningbackBodyguard_Touchdown), parameters);
}

void RunningbackBodyguardController::FirstPlayerInBounds() {
    if (!_tutorial || !_rbbtutTemplate) return;
    GameController* root = gameController();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* modals = views ? (*views)["Modals"] : nullptr;
    // The stack is looked up before time is stopped, so the game does not freeze when there is
    // nowhere to show the prompt.
    if (!modals) return;
    _tutActive = true;
    Engine::Time::SetTimeScale(0.0f);
    _rbbtutOverlay = modals->Push<RunningbackBodyguardOverlay>(_rbbtutTemplate);
}

void RunningbackBodyguardController::Swipe() {
    // Swipes also arrive during normal play; without a prompt up they change nothing here.
    if (!_tutActive) return;
    // The overlay may already be gone, so the reference is checked, and the flag is cleared in
    // either case.
    if (RunningbackBodyguardOverlay* prompt = _rbbtutOverlay.Get()) prompt->Shutdown();
    _tutActive = false;
    _rbbtutOverlay = nullptr;
}

} // namespace Zorvex::Project
