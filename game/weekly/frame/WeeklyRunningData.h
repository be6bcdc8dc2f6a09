#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// The scoring record of a weekly running game as the frame scores a play on it: the yards gained,
// then a touchdown or a consumed attempt. Each game's record says how many points they are worth.
class WeeklyRunningData : public BaseScoringData {
public:
    virtual void RegisterYardsGained(int gainedYards) = 0;
    // touchdowns + 1, the touchdown's points at the current multiplier, then multiplier + 1.
    virtual void RegisterTouchdown() = 0;
    // multiplier back to 1, then attempts - 1.
    virtual void RegisterConsumedAttempt() = 0;
};

} // namespace Zorvex::Project
