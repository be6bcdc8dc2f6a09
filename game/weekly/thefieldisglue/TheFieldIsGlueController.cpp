/*
 * Ties the glue run play to its HUD and to analytics. Once the game is loaded, the logic's button
 * state goes out to the overlay, and a press on the overlay's button comes back through the logic
 * to the runner. The runner's stuck count is read when yards are scored and cleared when the play
 * completes, so a report sent after completion would have lost it.
 */
#include "game/weekly/thefieldisglue/TheFieldIsGlueController.h"

#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/WeeklyBuckets.h"
#include "game/weekly/thefieldisglue/GlueRunningBack.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueOverlay.h"

namespace Zorvex::Project {

TheFieldIsGlueController::TheFieldIsGlueController(std::shared_ptr<ChallengeGoalData> goal)
    : WeeklyController(std::move(goal), Values) {}

TheFieldIsGlueController::~TheFieldIsGlueController() = default;

TheFieldIsGlueOverlay* TheFieldIsGlueController::Overlay() const { return dynamic_cast<TheFieldIsGlueOverlay*>(gameOverlay()); }

void TheFieldIsGlueController::LoadGameAssets() {
    _logic = LoadWeeklyGame<TheFieldIsGlueLogic>(_data);
    TheFieldIsGlueLogic* logic = _logic.Get();
    if (!logic) return;
    logic->OnButtonStateChange.Add({this, &TheFieldIsGlueController::ToggleButton});
    // The cast in Overlay gives null for any other kind of HUD; the play then runs without a free
    // button.
    if (TheFieldIsGlueOverlay* overlay = Overlay()) overlay->OnFreePressed.Add({this, &TheFieldIsGlueController::BreakFree});
}

void TheFieldIsGlueController::BreakFree() {
    if (TheFieldIsGlueLogic* logic = _logic.Get()) logic->BreakFree();
}

void TheFieldIsGlueController::ToggleButton(bool enabled) {
    if (TheFieldIsGlueOverlay* overlay = Overlay()) overlay->ToggleFreeButton(enabled);
}

void TheFieldIsGlueController::PlayComplete() {
    // The stuck count and the tackled-stuck mark are per play.
    if (GlueRunningBack* glue = _logic.Get() ? _logic->GlueRunner() : nullptr) glue->ResetTimesStuck();
    // The frame's completion comes after the reset, so whatever it starts finds the count cleared.
    WeeklyController::PlayComplete();
}

void TheFieldIsGlueController::OnYardsScored(const Play& /*play*/, int yards, bool touchdown) {
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    const GlueRunningBack* glue = _logic.Get() ? _logic->GlueRunner() : nullptr;
    if (!analytics || !glue) return;
    AnalyticsParameters parameters;
    // Sent for plain runs only: a touchdown leaves the key out altogether instead of sending
    // false.
    if (!touchdown) parameters[std::string(InGlueParameter)] = glue->InGlue();
    parameters[std::string(YardsGainedParameter)] = WeeklyBuckets::GetDistanceRangeOneToHundred(yards);
    parameters[std::string(TimesStuckParameter)] = glue->TimesStuck();
    analytics->TrackAction(std::string(touchdown ? Keys::TheFieldIsGlue_Touchdown : Keys::TheFieldIsGlue_Run), parameters);
}

} // namespace Zorvex::Project
