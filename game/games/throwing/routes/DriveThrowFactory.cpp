/*
 * Builds a drive's pass plays: each continues from the current start location, takes a randomly
 * drawn route and gets grades from a level that climbs with every play until Reset.
 */
#include "game/games/throwing/routes/DriveThrowFactory.h"

#include "engine/core/Random.h"
#include "game/games/throwing/routes/ThrowingFactory.h"

namespace Zorvex::Project {

DriveThrowFactory::DriveThrowFactory(int defaultStartingLocation) : PlayFactory(defaultStartingLocation) {}

std::shared_ptr<ThrowingPlay> DriveThrowFactory::GeneratePlay() {
    const int start = ContinuedStartLocation();
    if (_throwingPlays.empty()) {
        _throwingPlays.reserve(ThrowingRoutes::PLAY_COUNT);
        // The cast needs the Play values to run from 0 to PLAY_COUNT - 1 without gaps.
        for (int i = 0; i < ThrowingRoutes::PLAY_COUNT; ++i) _throwingPlays.push_back(static_cast<ThrowingRoutes::Play>(i));
    }
    const int index = Engine::Random::Stream(RandomStream).Range(0, static_cast<int>(_throwingPlays.size()));
    auto play = std::make_shared<ThrowingPlay>(start, _throwingPlays[static_cast<size_t>(index)],
                                               ThrowingFactory::GradesForLevel(_throwDifficultyLevel));
    // Raised after the grades are taken, so the first play following a Reset uses level 0, the
    // second level 1.
    ++_throwDifficultyLevel;
    SetSharedCurrentPlay(play);
    return play;
}

void DriveThrowFactory::Reset() {
    _throwDifficultyLevel = 0;
    ReleaseCurrentPlay();
}

} // namespace Zorvex::Project
