#pragma once

#include "game/weekly/frame/WeeklyScoringData.h"

namespace Zorvex::Project {

// The running-back bodyguard game's record: no points for yards; 10 a knock-down and 200 a
// touchdown, both times the multiplier, which only a touchdown raises.
class RunningbackBodyguardData final : public WeeklyScoringData<0, 200> {
public:
    static constexpr int POINTS_PER_HIT_RUNNINGBACKBODYGUARD = 10;
    static constexpr int POINTS_PER_TD_RUNNINGBACKBODYGUARD = POINTS_PER_TD_GAME;

    // The points it added.
    int RegisterHit();
};

} // namespace Zorvex::Project
