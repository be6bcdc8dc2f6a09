#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// What a goal counts; with Attempts a game ends only when the attempts run out.
enum class GoalType : int32_t {
    Touchdown = 0,
    Yards = 1,
    Score = 2,
    FieldGoal = 3,
    Attempts = 4,
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::GoalType> {
    using E = Project::GoalType;
    static constexpr std::array<EnumMember<E>, 5> Members{{
        {E::Touchdown, "Touchdown"},
        {E::Yards, "Yards"},
        {E::Score, "Score"},
        {E::FieldGoal, "FieldGoal"},
        {E::Attempts, "Attempts"},
    }};
};

} // namespace Zorvex::Tandrel
