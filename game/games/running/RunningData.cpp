/*
 * Applies the scoring rules to the stored totals; a touchdown is scored before the multiplier
 * rises, so at 2 it pays 120 and leaves 3.
 */
#include "game/games/running/RunningData.h"

namespace Zorvex::Project {

void RunningData::RegisterYardsGained(int gainedYards) { SetScore(score() + gainedYards * multiplier()); }

void RunningData::RegisterTouchdown() {
    SetTouchdowns(touchdowns() + 1);
    SetScore(score() + multiplier() * POINTS_PER_TD);
    SetMultiplier(multiplier() + 1);
}

void RunningData::RegisterConsumedAttempt() {
    SetMultiplier(1);
    SetRemainingAttempts(remainingAttempts() - 1);
}

} // namespace Zorvex::Project
