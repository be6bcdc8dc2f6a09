/*
 * Ties the giant knockdown challenge type to a factory that builds its controller, and adds the
 * game's templates to the same registration.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/giantknockdown/GiantKnockdownController.h"
#include "game/weekly/giantknockdown/templates/GiantKnockdownTemplates.h"

namespace Zorvex::Project {

// Giant knockdown's registration unit (game/weekly/WeeklyGames.def).
void RegisterGiantKnockdownGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::GiantKnockdown,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          // The goal comes in by value and is moved on, so the
                                          // controller gets this shared reference without a second
                                          // count.
                                          return std::make_unique<GiantKnockdownController>(std::move(goal));
                                      });
    GiantKnockdownTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
