#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// Flaming football mayhem's score: every coin is worth 15 times the multiplier and raises it; a
// knock-down puts the multiplier back to 1. The attempts are never used.
class FlamingFootballMayhemData : public BaseScoringData {
public:
    static constexpr int POINTS_PER_COIN = 15;

    // score + multiplier x 15, then multiplier + 1.
    void CoinPickedUp();
    void ResetMultiplier();
};

} // namespace Zorvex::Project
