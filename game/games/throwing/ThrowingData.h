#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// The throwing game's score: a completed pass scores its yards times the multiplier and raises the
// multiplier; a touchdown adds 60 times the raised multiplier; an incompletion or a sack costs an
// attempt and resets the multiplier.
class ThrowingData : public BaseScoringData {
public:
    // score += yards x multiplier, then multiplier + 1.
    void RegisterYardsGained(int gainedYards);
    // touchdowns + 1, then score += multiplier x 60.
    void RegisterTouchdown();
    // multiplier = 1, then attempts - 1.
    void RegisterFailedThrow();
    bool IsBonusModeActive() const;
};

} // namespace Zorvex::Project
