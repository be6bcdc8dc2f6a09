/*
 * Supplies the shell with a maker for the uprights controller and with the game's templates.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/uprights/UprightController.h"
#include "game/weekly/uprights/templates/UprightTemplates.h"

namespace Zorvex::Project {

// The uprights game's registration unit (game/weekly/WeeklyGames.def).
void RegisterUprightGame(GameRegistration& registration) {
    // Each call builds a new controller; the goal is moved, so the controller takes over the
    // lambda's share of it.
    registration.controllers.Register(ChallengeType::Upright, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<UprightController>(std::move(goal));
    });
    UprightTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
