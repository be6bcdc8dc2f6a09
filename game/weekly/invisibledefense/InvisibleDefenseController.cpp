/*
 * Drives the weekly game by adding steps around the shared WeeklyController flow. Loading finds
 * the runner, listens for his tackles and ties his power to the button; after that, the defence is
 * shown before each play and the button is locked when a result arrives. The logic and power are
 * looked up through references on each use, so a failed load leaves these steps without effect.
 */
#include "game/weekly/invisibledefense/InvisibleDefenseController.h"

#include "engine/core/SceneObject.h"
#include "game/core/players/Runningback.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/weekly/invisibledefense/InvisibleDefenseData.h"
#include "game/weekly/invisibledefense/InvisibleDefenseLogic.h"
#include "game/weekly/invisibledefense/InvisibleDefensePower.h"

namespace Zorvex::Project {

InvisibleDefenseController::InvisibleDefenseController(std::shared_ptr<ChallengeGoalData> goalData)
    : WeeklyController(std::move(goalData), Values) {}

// Defined here because the header only forward-declares InvisibleDefenseData, which unique_ptr
// must see whole to delete.
InvisibleDefenseController::~InvisibleDefenseController() = default;

InvisibleDefenseLogic* InvisibleDefenseController::Logic() const { return _logic.Get(); }
InvisibleDefensePower* InvisibleDefenseController::Power() const { return _power.Get(); }

void InvisibleDefenseController::LoadGameAssets() {
    _logic = LoadWeeklyGame<InvisibleDefenseLogic>(_runningData);
    InvisibleDefenseLogic* logic = _logic.Get();
    Runningback* runner = logic ? logic->GetRunningback() : nullptr;
    if (!runner) return;
    // Hooked up before the power is looked for, so tackles are tracked even when the runner has no
    // power component.
    runner->OnInvolvedInTackle.Add({this, &InvisibleDefenseController::AnalyticsCheckTackle});
    InvisibleDefensePower* power = runner->GetSceneObject().GetComponent<InvisibleDefensePower>();
    _power = power;
    if (!power) return;
    HookPowerToButton(*power);
    SetPowerButtonClickable(false);
}

void InvisibleDefenseController::IntroFinished() {
    if (InvisibleDefenseLogic* logic = _logic.Get()) {
        logic->SetPlayersVisible();
        logic->ShowPlayers(SHOWN_BEFORE_A_PLAY);
    }
    WeeklyController::IntroFinished();
}

void InvisibleDefenseController::PopulatePlay() {
    InvisibleDefenseLogic* logic = _logic.Get();
    // A play set up during the intro is left alone here, because IntroFinished shows the defence
    // itself.
    if (logic && isIntroFinished()) {
        logic->SetPlayersVisible();
        logic->ShowPlayers(SHOWN_BEFORE_A_PLAY);
    }
    WeeklyController::PopulatePlay();
}

void InvisibleDefenseController::OnPlayResultUpdated(Play& play) {
    SetPowerButtonClickable(false);
    WeeklyController::OnPlayResultUpdated(play);
}

void InvisibleDefenseController::ResetPower() {
    if (InvisibleDefensePower* power = _power.Get()) power->Reset();
}

void InvisibleDefenseController::AnalyticsCheckTackle() {
    InvisibleDefenseLogic* logic = _logic.Get();
    if (!logic) return;
    // The count is sent with one added: 2 attempts remaining are reported as 3, and missing data
    // counts as 0 and is reported as 1.
    const int attempts = Data() ? Data()->remainingAttempts() : 0;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        analytics->TrackAction(std::string(Keys::InvisibleDefense_Tackled),
                               AnalyticsParameters{{"invisible", logic->WasEnemyTeamInvisible ? "False" : "True"},
                                                   {"cooldown", logic->WasPowerActive ? "False" : "True"},
                                                   {"attempts_left", std::to_string(attempts + 1)}});
    }
    // Cleared even without an analytics manager, so the next tackle does not inherit this one's
    // power state.
    logic->WasPowerActive = false;
}

} // namespace Zorvex::Project
