#pragma once

#include "game/weekly/frame/WeeklyRunningData.h"

namespace Zorvex::Project {

// The weekly running games' record: `PointsPerYard` for each yard gained and `PointsPerTouchdown`
// for a touchdown, both times the multiplier the play was scored under, in integers. A game's
// record is this with its two numbers (and the names it gives them).
template <int PointsPerYard, int PointsPerTouchdown>
class WeeklyScoringData : public WeeklyRunningData {
public:
    static constexpr int POINTS_PER_YARD_GAME = PointsPerYard;
    static constexpr int POINTS_PER_TD_GAME = PointsPerTouchdown;

    // score += yards x points per yard x multiplier.
    void RegisterYardsGained(int gainedYards) override { SetScore(score() + gainedYards * PointsPerYard * multiplier()); }
    // touchdowns + 1, score += multiplier x points per touchdown, then multiplier + 1.
    void RegisterTouchdown() override {
        SetTouchdowns(touchdowns() + 1);
        SetScore(score() + multiplier() * PointsPerTouchdown);
        SetMultiplier(multiplier() + 1);
    }
    // multiplier = 1, then attempts - 1.
    void RegisterConsumedAttempt() override {
        SetMultiplier(1);
        SetRemainingAttempts(remainingAttempts() - 1);
    }
};

} // namespace Zorvex::Project
