/*
 * Makes the game known to the shell by registering a function that builds a new controller for
 * each goal it is given, together with the templates the game is loaded from.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/thefieldisglue/TheFieldIsGlueController.h"
#include "game/weekly/thefieldisglue/templates/TheFieldIsGlueTemplates.h"

namespace Zorvex::Project {

// The field is glue's registration unit (game/weekly/WeeklyGames.def).
void RegisterTheFieldIsGlueGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::TheFieldIsGlue,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          // The goal arrives by value and is moved on, so the
                                          // controller takes over this share of its ownership.
                                          return std::make_unique<TheFieldIsGlueController>(std::move(goal));
                                      });
    TheFieldIsGlueTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
