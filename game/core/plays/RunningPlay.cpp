/*
 * Grades a figure by comparing one random draw with the play's two thresholds.
 */
#include "game/core/plays/RunningPlay.h"

#include "engine/core/Random.h"

namespace Zorvex::Project {

RunningPlay::RunningPlay(int lineOfScrimmage, float badToAveragePercentage, float averageToGoodPercentage)
    : Play(lineOfScrimmage), _badToAverage(badToAveragePercentage), _averageToGood(averageToGoodPercentage) {}

Player::PlayerType RunningPlay::DeterminePlayerEffectiveness() const {
    return GradeFor(Engine::Random::Stream(RandomStream).Value01());
}

Player::PlayerType RunningPlay::GradeFor(float draw) const {
    // The lower threshold has to be tested first. With 0.38 and 0.68 a draw of exactly 0.38 is
    // Average, and with both at 0 each draw is Star.
    if (draw < _badToAverage) return Player::PlayerType::Bad;
    if (draw < _averageToGood) return Player::PlayerType::Average;
    return Player::PlayerType::Star;
}

} // namespace Zorvex::Project
