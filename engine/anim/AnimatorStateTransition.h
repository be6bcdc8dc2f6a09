#pragma once

#include "engine/anim/AnimatorCondition.h"

#include <optional>
#include <vector>

namespace Engine {

// A way out of a state (or out of any state) once every condition holds.
//
// Exit time: a normalised time of the source state. For a looping source with an exit time
// below 1 the transition may fire only at the moment each loop passes that time; otherwise it
// may fire from the moment the state's time reaches it on. Without an exit time it fires as soon
// as the conditions hold. Triggers named by the conditions are consumed when it fires.
//
// During `duration` seconds both states play (and raise their events); then the destination,
// started at `offset` (normalised), becomes the current state. No pose blending is done.
struct AnimatorStateTransition {
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0;
    float offset = 0;
    bool canTransitionToSelf = false;  // any-state transitions only
    int destinationState = -1;         // set by the controller
};

} // namespace Engine
