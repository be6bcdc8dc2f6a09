/*
 * Makes run plays that start where the shared play ended and get lower grade thresholds as the
 * level rises.
 */
#include "game/core/plays/DriveRunFactory.h"

#include <algorithm>

namespace Zorvex::Project {

DriveRunFactory::DriveRunFactory(int defaultStartingLocation) : PlayFactory(defaultStartingLocation) {}

std::shared_ptr<RunningPlay> DriveRunFactory::GeneratePlay() {
    const int start = ContinuedStartLocation();
    // Raised before use, so the first play after a reset already has thresholds of 0.38 and 0.68.
    // The clamp holds the lower one at 0 from about the twentieth play.
    ++_difficultyLevel;
    const float shift = static_cast<float>(_difficultyLevel) * PERCENTAGE_MODIFIER;
    auto play = std::make_shared<RunningPlay>(start, std::clamp(BAD_TO_AVERAGE_PERCENTAGE_THRESHOLD - shift, 0.0f, 1.0f),
                                              std::clamp(AVERAGE_TO_GOOD_PERCENTAGE_THRESHOLD - shift, 0.0f, 1.0f));
    SetSharedCurrentPlay(play);
    return play;
}

void DriveRunFactory::Reset() {
    _difficultyLevel = 0;
    ReleaseCurrentPlay();
}

} // namespace Zorvex::Project
