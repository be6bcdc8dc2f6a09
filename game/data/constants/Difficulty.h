/*
 * Defines a three-step difficulty scale and lists its names in an EnumTraits specialisation.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// A challenge's difficulty.
enum class Difficulty : int32_t {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::Difficulty> {
    using E = Project::Difficulty;
    // The count is written by hand, so a new enumerator needs a row and a larger count.
    static constexpr std::array<EnumMember<E>, 3> Members{{
        {E::Easy, "Easy"},
        {E::Medium, "Medium"},
        {E::Hard, "Hard"},
    }};
};

} // namespace Zorvex::Tandrel
