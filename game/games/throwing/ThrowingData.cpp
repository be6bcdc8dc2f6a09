/*
 * Applies the score rules to the base class's counters; the order of the steps matters, since
 * yards score at the multiplier held before the pass raises it.
 */
#include "game/games/throwing/ThrowingData.h"

namespace Zorvex::Project {

void ThrowingData::RegisterYardsGained(int gainedYards) {
    SetScore(score() + gainedYards * multiplier());
    SetMultiplier(multiplier() + 1);
}

void ThrowingData::RegisterTouchdown() {
    SetTouchdowns(touchdowns() + 1);
    SetScore(score() + multiplier() * POINTS_PER_TD);
}

void ThrowingData::RegisterFailedThrow() {
    SetMultiplier(1);
    SetRemainingAttempts(remainingAttempts() - 1);
}

bool ThrowingData::IsBonusModeActive() const { return multiplier() > 1; }

} // namespace Zorvex::Project
