#include "game/games/drive/DriveController.h"
#include "game/games/drive/templates/DriveTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The drive's registration unit (game/games/ArcadeGames.def): the drive and the tutorial game.
void RegisterDriveGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::Drive, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<DriveController>(std::move(goal), false);
    });
    // The first run's skill tutorials: the drive's controller without a goal.
    registration.controllers.Register(ChallengeType::Tutorial, [](std::shared_ptr<ChallengeGoalData>) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<DriveController>(nullptr, true);
    });
    DriveTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
