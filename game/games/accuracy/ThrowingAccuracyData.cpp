/*
 * Turns hits and misses into changes of the score, multiplier and attempts held by the base class.
 */
#include "game/games/accuracy/ThrowingAccuracyData.h"

namespace Zorvex::Project {

void ThrowingAccuracyData::RegisterTargetHit(int points) {
    // Score before multiplier: 10 points at 3 add 30, not 40.
    SetScore(score() + points * multiplier());
    SetMultiplier(multiplier() + 1);
}

void ThrowingAccuracyData::RegisterFailedThrow() {
    SetRemainingAttempts(remainingAttempts() - 1);
    SetMultiplier(1);
}

void ThrowingAccuracyData::RegisterReceiverDespawned() { RegisterFailedThrow(); }

} // namespace Zorvex::Project
