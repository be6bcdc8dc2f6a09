/*
 * Scores a knock-down: at multiplier 3 it adds 30 to the score and returns 30.
 */
#include "game/weekly/runningbackbodyguard/RunningbackBodyguardData.h"

namespace Zorvex::Project {

int RunningbackBodyguardData::RegisterHit() {
    const int points = multiplier() * POINTS_PER_HIT_RUNNINGBACKBODYGUARD;
    SetScore(score() + points);
    return points;
}

} // namespace Zorvex::Project
