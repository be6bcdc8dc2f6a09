/*
 * Turns each catch or miss into a new score, multiplier and attempt count.
 */
#include "game/games/catching/CatchingData.h"

namespace Zorvex::Project {

void CatchingData::RegisterCatch(int points) {
    // Scored before the raise: 10 points at x2 add 20.
    SetScore(score() + points * multiplier());
    SetMultiplier(multiplier() + 1);
}

void CatchingData::RegisterMiss() {
    SetMultiplier(1);
    SetRemainingAttempts(remainingAttempts() - 1);
}

} // namespace Zorvex::Project
