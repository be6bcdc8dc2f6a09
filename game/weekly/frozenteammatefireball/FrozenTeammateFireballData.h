#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// Frozen teammate fireball's score: every freed teammate is worth 20 times the multiplier and
// raises it; the multiplier falls back to 1 when the fireball power runs out. The attempts are
// never used.
class FrozenTeammateFireballData : public BaseScoringData {
public:
    static constexpr int POINTS_PER_FREED_TEAMMATE = 20;

    // score + multiplier x 20, then multiplier + 1.
    void FreedTeammate();
    void ResetMultiplier();
};

} // namespace Zorvex::Project
