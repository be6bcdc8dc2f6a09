/*
 * Numbers the setup steps and lists their names through EnumTraits, so a step can be handled as a
 * number or as text.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// Steps of the first-run setup, for analytics.
enum class FTUXSection : int32_t { Unknown = 0, WelcomeVideo = 1, TeamSelect = 2, GenderSelect = 3 };

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::FTUXSection> {
    using E = Project::FTUXSection;
    // Unknown is listed too, so zero, the value of FTUXSection{}, also has a name.
    static constexpr std::array<EnumMember<E>, 4> Members{{
        {E::Unknown, "Unknown"},
        {E::WelcomeVideo, "WelcomeVideo"},
        {E::TeamSelect, "TeamSelect"},
        {E::GenderSelect, "GenderSelect"},
    }};
};

} // namespace Zorvex::Tandrel
