/*
 * Builds the kicks of a series, with a cross-wind range and an arrow speed that depend on how many
 * plays were counted. GeneratePlay reads the success flag of the kick it made last, so that kick's
 * result has to be in before the next call, or the count stays where it is. Reset puts the count
 * back to 0 and drops both the own and the shared play.
 */
#include "game/core/plays/KickingFactory.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Zorvex::Project {

KickingFactory::KickingValueSettings::KickingValueSettings(float min, float max, float startPos, float posDelta,
                                                           float startRange, float rangeDelta)
    : min(min), max(max), startPos(startPos), posDelta(posDelta), startRange(startRange), rangeDelta(rangeDelta) {}

float KickingFactory::KickingValueSettings::ObtainValue(float delta) const {
    return ValueFor(delta, Engine::Random::Stream(RandomStream).Value01());
}

float KickingFactory::KickingValueSettings::ValueFor(float delta, float draw) const {
    // For the wind at count 3 the centre is 0 and half the range is (0 + 3 * 2) * 0.5 = 3, so a
    // draw of 0.75 gives -3 + 6 * 0.75 = 1.5. Clamping both ends stops the range from growing past
    // count 40.
    const float centre = std::clamp(startPos + delta * posDelta, min, max);
    const float halfRange = (startRange + delta * rangeDelta) * 0.5f;
    const float low = std::clamp(centre - halfRange, min, max);
    const float high = std::clamp(centre + halfRange, min, max);
    return std::clamp(low + (high - low) * draw, min, max);
}

KickingFactory::KickingFactory() : PlayFactory(0), _wind(-MAX_WIND, MAX_WIND, 0.0f, 0.0f, 0.0f, 2.0f) {}

float KickingFactory::ArrowSpeedFor(unsigned int count) {
    switch (count) {
    case 0:
    case 1: return 1.0f;
    case 2: return 1.25f;
    case 3: return 1.5f;
    default: return 1.6f;
    }
}

std::shared_ptr<KickingPlay> KickingFactory::GeneratePlay() {
    // Raised before the wind is drawn, so the first kick already uses count 1.
    if (!_kickingPlay || _kickingPlay->wasPlaySuccessful()) ++_totalPlaysGenerated;
    _kickingPlay = std::make_shared<KickingPlay>(defaultStartLocation(),
                                                 _wind.ObtainValue(static_cast<float>(_totalPlaysGenerated)),
                                                 ArrowSpeedFor(_totalPlaysGenerated));
    SetSharedCurrentPlay(_kickingPlay);
    return _kickingPlay;
}

void KickingFactory::Reset() {
    _totalPlaysGenerated = 0;
    _kickingPlay.reset();
    ReleaseCurrentPlay();
}

} // namespace Zorvex::Project
