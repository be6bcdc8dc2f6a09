#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// If: bool true or trigger set; IfNot: bool false; the others compare an int or float with
// `threshold` (Equals / NotEqual on an int need a whole-number threshold).
enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // set by the controller
};

const char* AnimatorConditionModeName(AnimatorConditionMode mode);

} // namespace Engine
