#pragma once

#include "game/core/plays/Play.h"

namespace Zorvex::Project {

// A field-goal attempt: the start location is the kick distance; the kicking game registers 0 as
// the end of a made kick.
class KickingPlay : public Play {
public:
    KickingPlay(int fieldGoalDistance, float lateralWindSpeed, float arrowMotionSpeed);

    // Cross-wind of this kick, within plus and minus KickingFactory::MAX_WIND.
    float lateralWindSpeed() const { return _lateralWindSpeed; }
    void SetLateralWindSpeed(float speed) { _lateralWindSpeed = speed; }
    // Speed factor of this kick's aim arrow.
    float arrowMotionSpeed() const { return _arrowMotionSpeed; }
    void SetArrowMotionSpeed(float speed) { _arrowMotionSpeed = speed; }

private:
    float _lateralWindSpeed = 0.0f;
    float _arrowMotionSpeed = 1.0f;
};

} // namespace Zorvex::Project
