#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// Giant knockdown's score: every giant knocked down is worth 10 times the multiplier and raises it;
// a missed kick takes the multiplier back to 1. Nothing consumes an attempt.
class GiantKnockdownData : public BaseScoringData {
public:
    static constexpr int POINTS_PER_GIANTKNOCKED_DOWN = 10;

    int GiantsKnockeddown = 0;

    // Count + 1, score + multiplier x 10, then multiplier + 1.
    void RegisterGiantKnockeddown();
    void RegisterMissedKick();
};

} // namespace Zorvex::Project
