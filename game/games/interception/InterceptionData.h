#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// The interception game's score: an interception scores 100 times the multiplier and raises it,
// a swat 25 times it; either costs an attempt unless the goal counts attempts. A caught pass
// resets the multiplier and always costs one.
class InterceptionData : public BaseScoringData {
public:
    static constexpr int INTERCEPTION_POINTS = 100;
    static constexpr int INCOMPLETE_POINTS = 25;

    // score += multiplier x 100; attempts - 1 when `reduceAttempts`; then multiplier + 1.
    void RegisterIntercept(bool reduceAttempts);
    // score += multiplier x 25; attempts - 1 when `reduceAttempts`.
    void RegisterPassSwatted(bool reduceAttempts);
    // multiplier = 1, then attempts - 1.
    void RegisterPassComplete();
};

} // namespace Zorvex::Project
