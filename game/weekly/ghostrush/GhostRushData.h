#pragma once

#include "game/weekly/frame/WeeklyScoringData.h"

namespace Zorvex::Project {

// Ghost rush's record: 2 points a yard and 120 a touchdown, times the multiplier.
class GhostRushData final : public WeeklyScoringData<2, 120> {
public:
    static constexpr int POINTS_PER_YARD_GHOSTRUSH = POINTS_PER_YARD_GAME;
    static constexpr int POINTS_PER_TD_GHOSTRUSH = POINTS_PER_TD_GAME;
};

} // namespace Zorvex::Project
