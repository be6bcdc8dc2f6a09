#pragma once

#include "engine/anim/AnimatorHash.h"

#include <string_view>

namespace Engine {

// What a layer plays: answered by value, so it stays valid after the animator moves on.
// `normalizedTime` is the time spent in the state over the clip length (times the speeds): it
// keeps growing past 1, by one per loop for looping clips and while a finished clip holds its
// last pose. `length` is the clip's length in seconds.
struct AnimatorStateInfo {
    int nameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 0;  // state speed times animator speed
    bool loop = false;
    bool valid = false;  // false when there is no such state (no controller, bad layer)

    // True for the state's own name or its "Layer.State" path.
    bool IsName(std::string_view name) const {
        const int h = AnimatorHash::Of(name);
        return valid && (h == nameHash || h == fullPathHash);
    }
};

} // namespace Engine
