#include "game/games/drive/DriveController.h"
#include "game/games/drive/templates/DriveTemplates.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/GameRegistration.h"

namespace Zorvex::Project {

// The drive's registration unit (game/games/ArcadeGames.def).
void RegisterDriveGame(GameRegistration& registration) {
    registration.controllers.Register(ChallengeType::Drive, [](std::shared_ptr<ChallengeGoalData> goal) -> std::unique_ptr<IChallengeController> {
        return std::make_unique<DriveController>(std::move(goal), false);
    });
    DriveTemplates::Register(registration.templates);
}

} // namespace Zorvex::Project
