/*
 * Turns the settings chosen in a development scene into a goal record: a chosen power-up goes to
 * the catalogue's super-power lookup, anything else to its goals for the game type, and settings
 * from the scene are then written over the result.
 */
#include "game/data/catalogue/DevMiniGameController.h"

#include "game/data/catalogue/ChallengeManager.h"

namespace Zorvex::Project {

std::shared_ptr<ChallengeGoalData> DevMiniGameController::GetGameSettings() {
    ChallengeManager& catalogue = Catalogue();
    catalogue.Init();
    if (userTeamPowerup != PowerupType::NONE) {
        _goalData = catalogue.RetrieveSuperPowerChallenge(userTeamPowerup, superpowerDifficulty);
        // Just the game type is overwritten here; `field` and `challengeDifficulty` play no part
        // on this path.
        if (_goalData) _goalData->assignedChallengeType = challengeType;
    } else {
        _goalData = catalogue.GetChallenge(false, challengeType, field);
        if (_goalData) {
            _goalData->assignedChallengeType = challengeType;
            _goalData->difficulty = challengeDifficulty;
            _goalData->superpowerModeDifficulty = superpowerDifficulty;
            _goalData->userTeamPowerup = userTeamPowerup;
        }
    }
    return _goalData;
}

ChallengeManager& DevMiniGameController::Catalogue() const { return _catalogue ? *_catalogue : ChallengeManager::Instance(); }

} // namespace Zorvex::Project
