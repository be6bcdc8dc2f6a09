#pragma once

#include "game/core/players/Player.h"
#include "game/core/plays/Play.h"

namespace Zorvex::Project {

// A play in which a runner carries the ball against a defence. Its two thresholds grade the
// figures at the snap: a uniform draw below the first is Bad, below the second Average, else Star.
class RunningPlay : public Play {
public:
    // The random stream the grades are drawn from.
    static constexpr const char* RandomStream = "RunningPlay";

    RunningPlay(int lineOfScrimmage, float badToAveragePercentage, float averageToGoodPercentage);

    // One uniform draw from the play's random stream, graded by the thresholds.
    Player::PlayerType DeterminePlayerEffectiveness() const;
    // The grade of a given draw in [0, 1).
    Player::PlayerType GradeFor(float draw) const;

    float badToAverageThreshold() const { return _badToAverage; }
    float averageToGoodThreshold() const { return _averageToGood; }

private:
    float _badToAverage = 0.0f;
    float _averageToGood = 0.0f;
};

} // namespace Zorvex::Project
