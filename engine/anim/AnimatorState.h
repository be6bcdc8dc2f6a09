#pragma once

#include "engine/anim/AnimatorStateTransition.h"

#include <string>
#include <vector>

namespace Engine {

// A state of a layer: plays one clip at `speed` times its rate, and leaves by its transitions
// (tried in order, after the layer's any-state transitions).
struct AnimatorState {
    std::string name;
    int nameHash = 0;      // of the name
    int fullPathHash = 0;  // of "Layer.State"
    int clip = -1;         // index into the controller's clips
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;
};

} // namespace Engine
