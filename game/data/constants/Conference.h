#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// The league's two conferences; None for a team of neither list.
enum class Conference : int32_t { None = 0, Ulmar = 1, Perrik = 2 };

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::Conference> {
    using E = Project::Conference;
    static constexpr std::array<EnumMember<E>, 3> Members{{
        {E::None, "None"},
        {E::Ulmar, "Ulmar"},
        {E::Perrik, "Perrik"},
    }};
};

} // namespace Zorvex::Tandrel
