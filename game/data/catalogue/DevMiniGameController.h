#pragma once

#include "engine/core/Component.h"
#include "game/data/constants/Difficulty.h"
#include "game/data/constants/SuperheroModeDifficulty.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"

#include <memory>
#include <string>

namespace Zorvex::Project {

class ChallengeManager;

// Launches one game from a development scene: the settings below, chosen in the scene, become a
// goal record from the challenge catalogue.
class DevMiniGameController : public Engine::Component {
public:
    DevMiniGameController() = default;
    // A catalogue of a test's own; the game's (ChallengeManager::Instance) otherwise.
    explicit DevMiniGameController(ChallengeManager& catalogue) : _catalogue(&catalogue) {}

    // The last result of GetGameSettings.
    std::shared_ptr<ChallengeGoalData> _goalData;
    ChallengeType challengeType = ChallengeType::Running;
    PowerupType userTeamPowerup = PowerupType::NONE;
    Difficulty challengeDifficulty = Difficulty::Easy;
    SuperheroModeDifficulty superpowerDifficulty = SuperheroModeDifficulty::Level1;
    std::string field = "Normal";

    // A power-up asks for its super-power goal; otherwise a goal of the game on the chosen field
    // with the chosen difficulty and power settings. None when the catalogue has none (logged).
    std::shared_ptr<ChallengeGoalData> GetGameSettings();

private:
    ChallengeManager& Catalogue() const;

    ChallengeManager* _catalogue = nullptr;  // borrowed; outlives this component
};

} // namespace Zorvex::Project
