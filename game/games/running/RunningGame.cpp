/*
 * Makes the running game known to the shell: a factory for the Running challenge type, which
 * builds a RunningController with its tutorial switched off and hands it the goal, and the game's
 * templates.
 */
#include "game/games/running/RunningController.h"
#include "game/games/running/templates/RunningTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The running game's registration unit (game/games/ArcadeGames.def).
void RegisterRunningGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::Running, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<RunningController>(std::move(goal), false);
    });
    RunningTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
