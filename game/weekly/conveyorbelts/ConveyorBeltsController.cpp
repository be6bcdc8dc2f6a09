/*
 * Connects the belts' run play to the weekly frame and to analytics. LoadGameAssets loads the
 * logic and subscribes to the runner's tackle, which AnalyticsCheckTackle then reports with the
 * flag kept by the runner's ConveyorBeltsPlayer. A play result switches the belts off through the
 * logic and then goes on to the base class.
 */
#include "game/weekly/conveyorbelts/ConveyorBeltsController.h"

#include "engine/core/SceneObject.h"
#include "game/core/players/Runningback.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsPlayer.h"

namespace Zorvex::Project {

ConveyorBeltsController::ConveyorBeltsController(std::shared_ptr<ChallengeGoalData> goal)
    : WeeklyController(std::move(goal), Values) {}

ConveyorBeltsController::~ConveyorBeltsController() = default;

void ConveyorBeltsController::LoadGameAssets() {
    _logic = LoadWeeklyGame<ConveyorBeltsLogic>(_data);
    ConveyorBeltsLogic* logic = _logic.Get();
    // Without a logic or a runner no tackle listener is added, so no tackle event is sent.
    if (!logic) return;
    if (Runningback* runner = logic->GetRunningback())
        runner->OnInvolvedInTackle.Add({this, &ConveyorBeltsController::AnalyticsCheckTackle});
}

void ConveyorBeltsController::AnalyticsCheckTackle() {
    const Runningback* runner = _logic.Get() ? _logic->GetRunningback() : nullptr;
    const ConveyorBeltsPlayer* belts = runner ? runner->GetComponent<ConveyorBeltsPlayer>() : nullptr;
    AnalyticsManager* analytics = AnalyticsManager::getInstance();
    if (!belts || !analytics) return;
    AnalyticsParameters parameters;
    parameters[std::string(OnBeltParameter)] = belts->OnConveyorBelt ? "True" : "False";
    analytics->TrackAction(std::string(Keys::ConveyorBelts_Tackle), parameters);
}

void ConveyorBeltsController::OnPlayResultUpdated(Play& play) {
    // The belts stop first, so the base class handles the result with them already off.
    if (ConveyorBeltsLogic* logic = _logic.Get()) logic->EnableConveyorBelts(false);
    WeeklyController::OnPlayResultUpdated(play);
}

} // namespace Zorvex::Project
