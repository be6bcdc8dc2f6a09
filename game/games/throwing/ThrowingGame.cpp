/*
 * Connects the throwing game to the shell by registering a factory for its controller under the
 * challenge type, and then its templates.
 */
#include "game/games/throwing/ThrowingController.h"
#include "game/games/throwing/templates/ThrowingTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The throwing game's registration unit (game/games/ArcadeGames.def).
void RegisterThrowingGame(GameRegistration& registration) {
    // Moving the goal hands its shared ownership to the new controller.
    registration.controllers.Register(ChallengeType::Throwing, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<ThrowingController>(std::move(goal));
    });
    ThrowingTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
