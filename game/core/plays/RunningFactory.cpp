/*
 * Makes running plays that go on from the shared current play, whichever kind of factory made it,
 * and raises the difficulty when a new series starts.
 */
#include "game/core/plays/RunningFactory.h"

#include <algorithm>

namespace Zorvex::Project {

RunningFactory::RunningFactory(int defaultStartingLocation) : PlayFactory(defaultStartingLocation) {}

std::shared_ptr<RunningPlay> RunningFactory::GeneratePlay() {
    // This refers to the shared pointer itself, so its end location has to be read before
    // SetSharedCurrentPlay replaces the play.
    const std::shared_ptr<Play>& last = SharedCurrentPlay();
    int start = defaultStartLocation();
    if (last && last->endLocation() != 0) {
        start = last->endLocation();
    } else {
        ++_difficultyLevel;
    }
    // At level 5 the shift is 0.1, which gives thresholds of 0.3 and 0.6; the clamps hold them at
    // 0 once the level is high enough.
    const float shift = static_cast<float>(_difficultyLevel) * PERCENTAGE_MODIFIER;
    auto play = std::make_shared<RunningPlay>(start, std::clamp(BAD_TO_AVERAGE_PERCENTAGE_THRESHOLD - shift, 0.0f, 1.0f),
                                              std::clamp(AVERAGE_TO_GOOD_PERCENTAGE_THRESHOLD - shift, 0.0f, 1.0f));
    SetSharedCurrentPlay(play);
    return play;
}

void RunningFactory::Reset() {
    _difficultyLevel = 0;
    ReleaseCurrentPlay();
}

} // namespace Zorvex::Project
