#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// The target game's score: a hit scores the target's points times the multiplier and raises the
// multiplier; a miss, or a target that goes before it is hit, costs an attempt and resets it.
class ThrowingAccuracyData : public BaseScoringData {
public:
    // score += points x multiplier, then multiplier + 1.
    void RegisterTargetHit(int points);
    // attempts - 1, then multiplier = 1.
    void RegisterFailedThrow();
    void RegisterReceiverDespawned();
};

} // namespace Zorvex::Project
