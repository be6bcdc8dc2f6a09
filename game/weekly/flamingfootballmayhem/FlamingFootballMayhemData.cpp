/*
 * Pays each coin at the current multiplier before raising it: starting from 1, three coins add 15,
 * 30 and 45.
 */
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemData.h"

namespace Zorvex::Project {

void FlamingFootballMayhemData::CoinPickedUp() {
    SetScore(score() + multiplier() * POINTS_PER_COIN);
    SetMultiplier(multiplier() + 1);
}

void FlamingFootballMayhemData::ResetMultiplier() { SetMultiplier(1); }

} // namespace Zorvex::Project
