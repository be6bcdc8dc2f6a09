/*
 * Turns freed teammates into points, scoring before the multiplier rises: from 0 at multiplier 1,
 * three give 20, 60 and 120.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballData.h"

namespace Zorvex::Project {

void FrozenTeammateFireballData::FreedTeammate() {
    SetScore(score() + multiplier() * POINTS_PER_FREED_TEAMMATE);
    SetMultiplier(multiplier() + 1);
}

void FrozenTeammateFireballData::ResetMultiplier() { SetMultiplier(1); }

} // namespace Zorvex::Project
