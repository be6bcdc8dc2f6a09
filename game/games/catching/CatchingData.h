#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// The catching drill's score: a catch scores the target's points times the multiplier and raises
// it; a missed ball resets the multiplier and costs an attempt.
class CatchingData : public BaseScoringData {
public:
    // score += points x multiplier, then multiplier + 1.
    void RegisterCatch(int points);
    // multiplier = 1, then attempts - 1.
    void RegisterMiss();
};

} // namespace Zorvex::Project
