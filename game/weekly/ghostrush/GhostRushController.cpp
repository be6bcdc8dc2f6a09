/*
 * Runs the ghost rush game on the shared weekly frame and reports what happens in it to analytics.
 * Loading hooks the runner's tackle event and his stealth power's two events; after that the snap
 * opens the power button and the play's result closes it. Two values pass between the handlers:
 * the ball's location, noted when a ghost starts and read when it ends, and the logic's
 * WasPowerActive, read for a touchdown and cleared once the result is handled.
 */
#include "game/weekly/ghostrush/GhostRushController.h"

#include "engine/core/SceneObject.h"
#include "game/core/players/Runningback.h"
#include "game/core/plays/Play.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/StealthPower.h"
#include "game/weekly/ghostrush/GhostRushData.h"
#include "game/weekly/ghostrush/GhostRushLogic.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

void Send(std::string_view event, const AnalyticsParameters& parameters) {
    // Without an analytics manager the event is dropped, so callers need no check of their own.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->TrackAction(std::string(event), parameters);
}

} // namespace

GhostRushController::GhostRushController(std::shared_ptr<ChallengeGoalData> goalData)
    : WeeklyController(std::move(goalData), Values) {}

GhostRushController::~GhostRushController() = default;

GhostRushLogic* GhostRushController::Logic() const { return _logic.Get(); }
StealthPower* GhostRushController::Power() const { return _power.Get(); }

void GhostRushController::LoadGameAssets() {
    _logic = LoadWeeklyGame<GhostRushLogic>(_runningData);
    GhostRushLogic* logic = _logic.Get();
    Runningback* runner = logic ? logic->GetRunningback() : nullptr;
    // Without a runner nothing is hooked and _power stays empty; a runner without the power still
    // has his tackles reported.
    if (!runner) return;
    runner->OnInvolvedInTackle.Add({this, &GhostRushController::AnalyticsCheckTackle});
    StealthPower* power = runner->GetSceneObject().GetComponent<StealthPower>();
    _power = power;
    if (!power) return;
    power->OnStealthActivated.Add({this, &GhostRushController::AnalyticsCheckStartGhostMode});
    power->OnStealthDeactivated.Add({this, &GhostRushController::AnalyticsCheckEndGhostMode});
    HookPowerToButton(*power);
    // The button starts closed and opens at the snap, so no ghost can be spent from it before the
    // ball is in play.
    SetPowerButtonClickable(false);
}

void GhostRushController::OnBallSnap() {
    WeeklyController::OnBallSnap();
    SetPowerButtonClickable(true);
}

void GhostRushController::OnPlayResultUpdated(Play& play) {
    SetPowerButtonClickable(false);
    // Counted before the base handler runs, so anything reported from there already includes this
    // play.
    ++_plays;
    WeeklyController::OnPlayResultUpdated(play);
    // Cleared last, because handlers that run inside the base call still need to know whether the
    // play ended in ghost mode.
    if (GhostRushLogic* logic = _logic.Get()) logic->WasPowerActive = false;
}

void GhostRushController::OnYardsScored(const Play& /*play*/, int yards, bool touchdown) {
    const GhostRushLogic* logic = _logic.Get();
    const Runningback* runner = logic ? logic->GetRunningback() : nullptr;
    const StealthPower* power = _power.Get();
    Send(Keys::GhostRush_PlayComplete, {{"yards_gained", WeeklyBuckets::GetDistanceRangeOneToHundred(yards)},
                                        {"touchdown", Flag(touchdown)},
                                        {"broken_tackles", std::to_string(runner ? runner->BrokenTackles : 0)},
                                        {"ghost_used", WeeklyBuckets::GetRangeFromValue(power ? power->StealthsUsed : 0)}});
}

void GhostRushController::OnTouchdownScored() {
    const GhostRushLogic* logic = _logic.Get();
    // This shares its event name with the end of a ghost: here it carries the touchdown flag,
    // there the yards gained.
    Send(Keys::GhostRush_GhostMode, {{"touchdown", Flag(logic && logic->WasPowerActive)}});
}

void GhostRushController::AnalyticsCheckTackle() {
    const GhostRushLogic* logic = _logic.Get();
    const Runningback* runner = logic ? logic->GetRunningback() : nullptr;
    const int attempts = Data() ? Data()->remainingAttempts() : 0;
    Send(Keys::GhostRush_Tackle, {{"boosted", Flag(runner && runner->TackledBySuperHuman())},
                                  {"attempts_left", std::to_string(attempts + 1)}});
}

void GhostRushController::AnalyticsCheckStartGhostMode(Player* /*player*/) {
    if (!_power) return;
    const GhostRushLogic* logic = _logic.Get();
    _startYards = logic ? logic->GetBallLocation() : 0;
}

void GhostRushController::AnalyticsCheckEndGhostMode(Player* /*player*/) {
    if (!_power) return;
    const GhostRushLogic* logic = _logic.Get();
    // The location falls as the runner advances: from 60 to 45 gives 15 yards. A loss, say 60 to
    // 63, gives -3 and is sent as 0, as is a ghost that ends with no logic to ask.
    const int gained = std::max(0, _startYards - (logic ? logic->GetBallLocation() : _startYards));
    Send(Keys::GhostRush_GhostMode, {{"yards_gained", WeeklyBuckets::GetDistanceRangeOneToHundred(gained)}});
}

void GhostRushController::AddGameOverParameters(AnalyticsParameters& parameters) { parameters["plays"] = std::to_string(_plays); }

void GhostRushController::ResetPower() {
    if (StealthPower* power = _power.Get()) power->Reset();
}

} // namespace Zorvex::Project
