#pragma once

#include "game/weekly/frame/WeeklyScoringData.h"

namespace Zorvex::Project {

// Ghost rush's record: 2 points a yard and 120 a touchdown, times the multiplier.
class GhostRushData final : public WeeklyScoringData<2, 120> {};

} // namespace Zorvex::Project
