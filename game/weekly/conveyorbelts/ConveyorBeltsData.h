#pragma once

#include "game/weekly/frame/WeeklyScoringData.h"

namespace Zorvex::Project {

// The conveyor belts game's record: 3 points a yard and 150 a touchdown, times the multiplier.
class ConveyorBeltsData final : public WeeklyScoringData<3, 150> {
public:
    static constexpr int POINTS_PER_YARD_CONVEYORBELTS = POINTS_PER_YARD_GAME;
    static constexpr int POINTS_PER_TD_CONVEYORBELTS = POINTS_PER_TD_GAME;
};

} // namespace Zorvex::Project
