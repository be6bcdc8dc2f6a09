/*
 * Makes the game available to the shell: a factory that creates a new controller for each goal it
 * is given, handing the goal's shared pointer on, and the templates that the controller's
 * formation is loaded from.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/invisibledefense/InvisibleDefenseController.h"
#include "game/weekly/invisibledefense/templates/InvisibleDefenseTemplates.h"

namespace Zorvex::Project {

// Invisible defense's registration unit (game/weekly/WeeklyGames.def).
void RegisterInvisibleDefenseGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::InvisibleDefense, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<InvisibleDefenseController>(std::move(goal));
    });
    InvisibleDefenseTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
