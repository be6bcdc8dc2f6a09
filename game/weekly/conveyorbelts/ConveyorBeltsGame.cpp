/*
 * Hooks the game into the shell by registering a controller factory under its challenge type,
 * together with its templates. The factory captures nothing and makes a new controller on each
 * call, passing the goal on to it.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/conveyorbelts/ConveyorBeltsController.h"
#include "game/weekly/conveyorbelts/templates/ConveyorBeltsTemplates.h"

namespace Zorvex::Project {

// The conveyor belts game's registration unit (game/weekly/WeeklyGames.def).
void RegisterConveyorBeltsGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::ConveyorBelts,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          return std::make_unique<ConveyorBeltsController>(std::move(goal));
                                      });
    ConveyorBeltsTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
