/*
 * Scores each knock with the multiplier before raising it: from 1, two knocks in a row add 10 and
 * 20.
 */
#include "game/weekly/giantknockdown/GiantKnockdownData.h"

namespace Zorvex::Project {

void GiantKnockdownData::RegisterGiantKnockeddown() {
    ++GiantsKnockeddown;
    SetScore(score() + multiplier() * POINTS_PER_GIANTKNOCKED_DOWN);
    SetMultiplier(multiplier() + 1);
}

void GiantKnockdownData::RegisterMissedKick() { SetMultiplier(1); }

} // namespace Zorvex::Project
