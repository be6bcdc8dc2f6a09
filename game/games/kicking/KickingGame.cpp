/*
 * Makes the field-goal game available to the shell by registering a controller factory for its
 * challenge type together with its scene templates.
 */
#include "game/games/kicking/KickingController.h"
#include "game/games/kicking/templates/KickingTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The field-goal game's registration unit (game/games/ArcadeGames.def).
void RegisterKickingGame(GameRegistration& registration) {
    // A new controller is made on each call, and the goal pointer is moved into it.
    registration.controllers.Register(ChallengeType::Kicking, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<KickingController>(std::move(goal), false);
    });
    KickingTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
