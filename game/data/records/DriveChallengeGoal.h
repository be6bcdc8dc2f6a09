/*
 * Defines the drive outcomes and gives each a name that enum helpers can look up.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// How a drive challenge is to end.
enum class DriveChallengeGoal : int32_t {
    FIELD_GOAL = 0,
    TOUCHDOWN = 1,
    INTERCEPTION = 2,
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::DriveChallengeGoal> {
    using E = Project::DriveChallengeGoal;
    // A new outcome needs a row here and a larger array size, or it has no name.
    static constexpr std::array<EnumMember<E>, 3> Members{{
        {E::FIELD_GOAL, "FIELD_GOAL"},
        {E::TOUCHDOWN, "TOUCHDOWN"},
        {E::INTERCEPTION, "INTERCEPTION"},
    }};
};

} // namespace Zorvex::Tandrel
