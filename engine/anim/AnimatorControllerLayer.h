#pragma once

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorStateTransition.h"

#include <string>
#include <vector>

namespace Engine {

// An independent state machine of a controller; every layer of an animator plays at once.
struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    int defaultState = -1;  // the first state added unless set
};

} // namespace Engine
