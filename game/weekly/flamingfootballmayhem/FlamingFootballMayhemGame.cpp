/*
 * Makes the game known to the shell by registering a factory for its controller under the
 * challenge type, and then its templates.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemController.h"
#include "game/weekly/flamingfootballmayhem/templates/FlamingFootballMayhemTemplates.h"

namespace Zorvex::Project {

// Flaming football mayhem's registration unit (game/weekly/WeeklyGames.def).
void RegisterFlamingFootballMayhemGame(GameRegistration& registration) {
    // Each call builds a new controller and moves the goal into it; the written return type turns
    // the concrete pointer into one to the interface.
    registration.controllers.Register(ChallengeType::FlamingFootballMayhem,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          return std::make_unique<FlamingFootballMayhemController>(std::move(goal));
                                      });
    FlamingFootballMayhemTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
