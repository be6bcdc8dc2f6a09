/*
 * Makes the catching drill known to the game: a factory under ChallengeType::Catching that builds
 * a new controller round the goal it is given, and the drill's templates in the template store.
 */
#include "game/games/catching/CatchingController.h"
#include "game/games/catching/templates/CatchingTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The catching drill's registration unit (game/games/ArcadeGames.def).
void RegisterCatchingGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::Catching, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<CatchingController>(std::move(goal));
    });
    CatchingTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
