#pragma once

#include "game/core/plays/KickingPlay.h"
#include "game/core/plays/PlayFactory.h"

namespace Engine {
class Random;
}

namespace Zorvex::Project {

// Kicks in series: every made kick (and the first) raises the count, which widens the cross-wind's
// range by one each way and speeds the aim arrow up to the fourth kick; a missed kick is tried
// again at the same count with a fresh wind.
class KickingFactory : public PlayFactory<KickingPlay> {
public:
    static constexpr float MAX_WIND = 40.0f;
    // The random stream the winds are drawn from.
    static constexpr const char* RandomStream = "KickingFactory";

    // How a value is drawn for a count: a range around a centre, both moving with the count.
    struct KickingValueSettings {
        KickingValueSettings(float min, float max, float startPos, float posDelta, float startRange, float rangeDelta);

        // A value for the count `delta`, drawn from the active scene's kicking stream.
        float ObtainValue(float delta) const;
        // The same with the draw given (uniform in [0, 1)).
        float ValueFor(float delta, float draw) const;

        float min;
        float max;
        float startPos;
        float posDelta;
        float startRange;
        float rangeDelta;
    };

    KickingFactory();

    std::shared_ptr<KickingPlay> GeneratePlay() override;
    void Reset() override;

    // The aim arrow's speed factor for a kick count.
    static float ArrowSpeedFor(unsigned int count);

    const KickingValueSettings& wind() const { return _wind; }
    unsigned int totalPlaysGenerated() const { return _totalPlaysGenerated; }
    const std::shared_ptr<KickingPlay>& kickingPlay() const { return _kickingPlay; }

private:
    KickingValueSettings _wind;
    std::shared_ptr<KickingPlay> _kickingPlay;
    unsigned int _totalPlaysGenerated = 0;
};

} // namespace Zorvex::Project
