/*
 * Connects the game to the shell by registering a factory for its controller under its challenge
 * type, and then its templates. Registration builds no controller; each call of the factory makes
 * a new one.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardController.h"
#include "game/weekly/runningbackbodyguard/templates/RunningbackBodyguardTemplates.h"

namespace Zorvex::Project {

// The running-back bodyguard game's registration unit (game/weekly/WeeklyGames.def).
void RegisterRunningbackBodyguardGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::RunningbackBodyguard,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          // The goal arrives by value, so moving it passes this
                                          // reference on without another change to the shared
                                          // count.
                                          return std::make_unique<RunningbackBodyguardController>(std::move(goal));
                                      });
    RunningbackBodyguardTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
