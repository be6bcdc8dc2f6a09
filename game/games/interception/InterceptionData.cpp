/*
 * Applies a play's result to score, attempts and multiplier through the base class's setters.
 */
#include "game/games/interception/InterceptionData.h"

namespace Zorvex::Project {

void InterceptionData::RegisterIntercept(bool reduceAttempts) {
    // Paid before the multiplier rises: at multiplier 3 it adds 300 and leaves 4.
    SetScore(score() + multiplier() * INTERCEPTION_POINTS);
    if (reduceAttempts) SetRemainingAttempts(remainingAttempts() - 1);
    SetMultiplier(multiplier() + 1);
}

void InterceptionData::RegisterPassSwatted(bool reduceAttempts) {
    SetScore(score() + multiplier() * INCOMPLETE_POINTS);
    if (reduceAttempts) SetRemainingAttempts(remainingAttempts() - 1);
}

void InterceptionData::RegisterPassComplete() {
    SetMultiplier(1);
    SetRemainingAttempts(remainingAttempts() - 1);
}

} // namespace Zorvex::Project
