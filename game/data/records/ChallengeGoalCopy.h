#pragma once

#include "game/data/records/ChallengeGoalData.h"

#include <memory>

namespace Zorvex::Project {

// Goal records handed to a game. A game writes into its record (teams, completed flag), so a record
// kept by a manager is never handed out itself: the game gets a copy that shares nothing with it.
class ChallengeGoalCopy {
public:
    ChallengeGoalCopy() = delete;

    // Every field of `source`, the drive records duplicated rather than shared.
    static std::shared_ptr<ChallengeGoalData> Detached(const ChallengeGoalData& source);
};

} // namespace Zorvex::Project
