#pragma once

#include "game/core/plays/BaseScoringData.h"

namespace Zorvex::Project {

// Quick passing's score: a team-mate's catch scores 3 times the multiplier and raises it; an
// opponent's catch costs a point (the score may go below 0) and resets it.
class QuickPassingData : public BaseScoringData {
public:
    static constexpr int TEAM_CAUGHT_BALL_SCORE = 3;
    static constexpr int OPPONENT_CAUGHT_BALL_SCORE = -1;

    // Answers the points scored: 3 x the multiplier before the catch.
    int TeammateCaughtBall();
    // Answers -1.
    int OpponentCaughtBall();
};

} // namespace Zorvex::Project
