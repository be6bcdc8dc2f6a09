#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// The running game's score: yards times the multiplier, 60 times the multiplier for a touchdown
// (which raises the multiplier and keeps the attempt); any other run costs an attempt and resets
// the multiplier.
class RunningData : public BaseScoringData {
public:
    // score += yards x multiplier.
    void RegisterYardsGained(int gainedYards);
    // touchdowns + 1, score += multiplier x 60, then multiplier + 1.
    void RegisterTouchdown();
    // multiplier = 1, then attempts - 1.
    void RegisterConsumedAttempt();
};

} // namespace Zorvex::Project
