/*
 * Turns a catch into a score change and the next multiplier.
 */
#include "game/weekly/quickpassing/QuickPassingData.h"

namespace Zorvex::Project {

int QuickPassingData::TeammateCaughtBall() {
    // Taken before the multiplier rises: at 2 the catch pays 6.
    const int points = TEAM_CAUGHT_BALL_SCORE * multiplier();
    SetMultiplier(multiplier() + 1);
    SetScore(score() + points);
    return points;
}

int QuickPassingData::OpponentCaughtBall() {
    SetMultiplier(1);
    SetScore(score() + OPPONENT_CAUGHT_BALL_SCORE);
    return OPPONENT_CAUGHT_BALL_SCORE;
}

} // namespace Zorvex::Project
