#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class AnimatorControllerParameterType : uint8_t { Float, Int, Bool, Trigger };

// A named value that transition conditions read. Only the default that matches `type` is used.
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;  // set by the controller
};

const char* AnimatorControllerParameterTypeName(AnimatorControllerParameterType type);

} // namespace Engine
