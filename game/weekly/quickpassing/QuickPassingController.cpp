/*
 * Joins the quick passing play to the HUD, the score and analytics. LoadGameAssets creates the
 * logic and subscribes to its two catch events, and IntroFinished starts its countdown. From then
 * on a catch comes back through TeamBallCaught or EnemyBallCaught, which report it, book it in
 * _data and show the points on the receiver. PlayComplete closes the game when the play is over.
 */
#include "game/weekly/quickpassing/QuickPassingController.h"

#include "game/core/hud/BaseGameOverlayView.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/games/throwing/routes/ThrowingFactory.h"
#include "game/weekly/quickpassing/QuickPassingData.h"
#include "game/weekly/quickpassing/QuickPassingLogic.h"
#include "game/weekly/quickpassing/QuickPassingReceiver.h"

#include <string>

namespace Zorvex::Project {

std::unique_ptr<FactoryBridge> QuickPassingController::MakeFactory() {
    return std::make_unique<ThrowingFactory>(DEFAULT_FIELD_STARTING_LOCATION);
}

QuickPassingController::QuickPassingController(std::shared_ptr<ChallengeGoalData> goalData)
    : WeeklyController(std::move(goalData), Values) {}

// Defaulted here, where QuickPassingData is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
QuickPassingController::~QuickPassingController() = default;

QuickPassingLogic* QuickPassingController::Logic() const { return _logic.Get(); }

void QuickPassingController::LoadGameAssets() {
    _logic = LoadWeeklyGame<QuickPassingLogic>(_data);
    QuickPassingLogic* logic = _logic.Get();
    if (!logic) return;
    logic->OnTeamCaughtBall.Add({this, &QuickPassingController::TeamBallCaught});
    logic->OnEnemyCaughtBall.Add({this, &QuickPassingController::EnemyBallCaught});
    if (auto* hud = dynamic_cast<PlayNowOverlayView*>(gameOverlay())) hud->SetupGameTime();
}

void QuickPassingController::PopulatePlay() {
    WeeklyController::PopulatePlay();
    if (BaseGameOverlayView* hud = gameOverlay()) hud->ToggleJoystick(false, false);
}

void QuickPassingController::IntroFinished() {
    WeeklyController::IntroFinished();
    BaseGameOverlayView* hud = gameOverlay();
    if (hud) {
        hud->HideJoystick();
        hud->HideSpecialPowerButton();
    }
    auto* timed = dynamic_cast<PlayNowOverlayView*>(hud);
    // Without any HUD the countdown still runs, with a null view; a HUD of another type does not
    // start it.
    if (QuickPassingLogic* logic = _logic.Get(); logic && (!hud || timed)) logic->StartCountdown(timed);
}

void QuickPassingController::TrackPass(std::string_view team, int multiplier) const {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!analytics) return;
    AnalyticsParameters parameters;
    parameters["team"] = std::string(team);
    parameters["multiplier"] = std::to_string(multiplier);
    analytics->TrackAction(std::string(Keys::QuickPassing_Pass), parameters);
}

void QuickPassingController::TeamBallCaught(QuickPassingReceiver* receiver) {
    if (!_data) return;
    // Reported before the catch is booked, because booking raises the multiplier and the event
    // must carry the one this catch was paid at.
    TrackPass("friendly", _data->multiplier());
    const int points = _data->TeammateCaughtBall();
    if (receiver) receiver->TriggerDiageticScoreText(points);
}

void QuickPassingController::EnemyBallCaught(QuickPassingReceiver* receiver) {
    if (!_data) return;
    // Same order as for a team-mate: booking resets the multiplier to 1, so the lost value has to
    // be read first.
    TrackPass("opponent", _data->multiplier());
    const int points = _data->OpponentCaughtBall();
    if (receiver) receiver->TriggerDiageticScoreText(points);
}

void QuickPassingController::PlayComplete() {
    // The clock's end is the game's only result: there is no next play.
    SetPauseEnabled(true);
    EndWeeklyGame();
}

void QuickPassingController::TogglePauseButtonInteractability(bool on) { SetPauseEnabled(on); }

} // namespace Zorvex::Project
