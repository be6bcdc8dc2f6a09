/*
 * Defines four power-mode levels and lists their names in an EnumTraits specialisation.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// Level of a power game mode.
enum class SuperheroModeDifficulty : int32_t {
    // Values start at zero, so each is one less than the number in its name: Level3 casts to 2,
    // not 3.
    Level1 = 0,
    Level2 = 1,
    Level3 = 2,
    Level4 = 3,
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::SuperheroModeDifficulty> {
    using E = Project::SuperheroModeDifficulty;
    static constexpr std::array<EnumMember<E>, 4> Members{{
        {E::Level1, "Level1"},
        {E::Level2, "Level2"},
        {E::Level3, "Level3"},
        {E::Level4, "Level4"},
    }};
};

} // namespace Zorvex::Tandrel
