#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// The seasonal dresses of the stadium. The names are the themes' ids in their asset files and the
// abbreviation of the winter field.
enum class ThemeType : int32_t {
    Normal = 0,
    WinterWonderland = 1,
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::ThemeType> {
    using E = Project::ThemeType;
    static constexpr std::array<EnumMember<E>, 2> Members{{
        {E::Normal, "Normal"},
        {E::WinterWonderland, "WinterWonderland"},
    }};
};

} // namespace Zorvex::Tandrel
