#pragma once

#include "game/weekly/frame/WeeklyScoringData.h"

namespace Zorvex::Project {

// The field is glue's record: 3 points a yard and 100 a touchdown, times the multiplier.
class TheFieldIsGlueData final : public WeeklyScoringData<3, 100> {
public:
    static constexpr int POINTS_PER_YARD_THEFIELDISGLUE = POINTS_PER_YARD_GAME;
    static constexpr int POINTS_PER_TD_THEFIELDISGLUE = POINTS_PER_TD_GAME;
};

} // namespace Zorvex::Project
