/*
 * Registers the target game under its challenge type, with a function that makes a new controller
 * at each call, and adds its templates to the same registration.
 */
#include "game/games/accuracy/ThrowingAccuracyController.h"
#include "game/games/accuracy/templates/ThrowingAccuracyTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The target game's registration unit (game/games/ArcadeGames.def).
void RegisterThrowingAccuracyGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::ThrowingAccuracy,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          // The goal may be null; the controller then sets its own
                                          // number of attempts.
                                          return std::make_unique<ThrowingAccuracyController>(std::move(goal));
                                      });
    ThrowingAccuracyTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
