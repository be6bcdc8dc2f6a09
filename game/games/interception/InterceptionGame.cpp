/*
 * Hooks the interception game into the shell: a factory that makes a controller from a goal, and
 * the game's templates.
 */
#include "game/games/interception/InterceptionController.h"
#include "game/games/interception/templates/InterceptionTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The interception game's registration unit (game/games/ArcadeGames.def).
void RegisterInterceptionGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::Interception,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          // The goal pointer is moved on, so the new controller
                                          // takes over the reference instead of adding one.
                                          return std::make_unique<InterceptionController>(std::move(goal));
                                      });
    InterceptionTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
