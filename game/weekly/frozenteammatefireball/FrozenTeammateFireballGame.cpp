/*
 * Makes the game available under its challenge type by registering a way to build its controller,
 * together with its templates.
 */
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballController.h"
#include "game/weekly/frozenteammatefireball/templates/FrozenTeammateFireballTemplates.h"

namespace Zorvex::Project {

// Frozen teammate fireball's registration unit (game/weekly/WeeklyGames.def).
void RegisterFrozenTeammateFireballGame(GameRegistration& registration) {
    // Registration builds no controller: the lambda makes a new one at each call, and the caller
    // owns it.
    registration.controllers.Register(ChallengeType::FrozenTeammateFireball,
                                      [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
                                          // Moves the shared goal on instead of taking another
                                          // reference.
                                          return std::make_unique<FrozenTeammateFireballController>(std::move(goal));
                                      });
    FrozenTeammateFireballTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
