/*
 * Makes field goals whose wind and arrow speed scale with one difficulty factor from 0 to 1. At 25
 * yards it is 0.5, giving an arrow speed of 2 and a wind between -20 and 20.
 */
#include "game/core/plays/DriveKickFactory.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

float Difficulty(int distance) { return std::clamp(static_cast<float>(distance) / DriveKickFactory::FULL_DIFFICULTY_DISTANCE, 0.0f, 1.0f); }

} // namespace

DriveKickFactory::DriveKickFactory(int defaultStartingLocation) : PlayFactory(defaultStartingLocation) {}

float DriveKickFactory::ArrowSpeedFor(int distance) { return 1.0f + 2.0f * Difficulty(distance); }

float DriveKickFactory::WindRangeFor(int distance) { return MAX_WIND * Difficulty(distance); }

std::shared_ptr<KickingPlay> DriveKickFactory::GeneratePlay() {
    const int distance = ContinuedStartLocation();
    const float range = WindRangeFor(distance);
    // Without a range nothing is drawn, so the random stream does not advance.
    const float wind = range > 0.0f ? Engine::Random::Stream(RandomStream).Range(-range, range) : 0.0f;
    auto play = std::make_shared<KickingPlay>(distance, wind, ArrowSpeedFor(distance));
    // Must follow ContinuedStartLocation, which reads the play replaced here.
    SetSharedCurrentPlay(play);
    return play;
}

void DriveKickFactory::Reset() { ReleaseCurrentPlay(); }

} // namespace Zorvex::Project
