/*
 * Makes ghost rush available to the shell by registering a factory, which builds a controller
 * around the challenge goal it is handed, together with the templates the game is loaded from.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/ghostrush/GhostRushController.h"
#include "game/weekly/ghostrush/templates/GhostRushTemplates.h"

namespace Zorvex::Project {

// Ghost rush's registration unit (game/weekly/WeeklyGames.def).
void RegisterGhostRushGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::GhostRush, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<GhostRushController>(std::move(goal));
    });
    GhostRushTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
