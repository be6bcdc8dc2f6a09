#pragma once

#include <string>

namespace Engine {

// A call placed on a clip at a normalised time (0 = start, 1 = end). The animator hands it to the
// receivers on its object (IAnimationEventReceiver) when the playing state's time passes it.
struct AnimationEvent {
    float time = 0;              // normalised, 0..1 of the clip
    std::string functionName;    // "ANIM_KickingBall"
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

} // namespace Engine
