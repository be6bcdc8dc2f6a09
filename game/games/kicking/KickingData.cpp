/*
 * Scores kicks by streak: from 0 at multiplier 1, makes from 10 and 20 yards give 10, then 10 + 20
 * * 2 = 50.
 */
#include "game/games/kicking/KickingData.h"

namespace Zorvex::Project {

void KickingData::RegisterSuccessfulKick(int yardsKicked) {
    SetScore(score() + yardsKicked * multiplier());
    SetMultiplier(multiplier() + 1);
}

void KickingData::RegisterFailedKick() {
    SetRemainingAttempts(remainingAttempts() - 1);
    SetMultiplier(1);
}

} // namespace Zorvex::Project
