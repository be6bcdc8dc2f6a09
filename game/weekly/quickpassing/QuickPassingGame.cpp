/*
 * Makes the game known to the shell: one call registers its templates and a creator that builds
 * the controller from a goal.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/quickpassing/QuickPassingController.h"
#include "game/weekly/quickpassing/templates/QuickPassingTemplates.h"

namespace Zorvex::Project {

// Quick passing's registration unit (game/weekly/WeeklyGames.def).
void RegisterQuickPassingGame(GameRegistration& registration) {
    // The creator captures nothing, so it can be called again for another goal.
    registration.controllers.Register(ChallengeType::QuickPassing, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<QuickPassingController>(std::move(goal));
    });
    QuickPassingTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
