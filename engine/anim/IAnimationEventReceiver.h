#pragma once

#include "engine/anim/AnimationEvent.h"

#include <string_view>

namespace Engine {

// Implemented by components that handle animation events of the animator on their object.
// Answer true when `name` is one of yours. Every receiver on the object is asked (disabled ones
// too, not those being destroyed), and a name no receiver knows is logged once per animator.
// An exception escaping a handler is logged and the other receivers still hear the event.
//
//     bool OnAnimationEvent(std::string_view name, const AnimationEvent&) override {
//         if (name == "ANIM_KickingBall") { ANIM_KickingBall(); return true; }
//         return false;
//     }
class IAnimationEventReceiver {
public:
    virtual bool OnAnimationEvent(std::string_view name, const AnimationEvent& e) = 0;

protected:
    IAnimationEventReceiver() = default;
    IAnimationEventReceiver(const IAnimationEventReceiver&) = default;
    IAnimationEventReceiver& operator=(const IAnimationEventReceiver&) = default;
    virtual ~IAnimationEventReceiver() = default;
};

} // namespace Engine
