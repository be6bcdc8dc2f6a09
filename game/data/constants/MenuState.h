/*
 * Numbers the menu states and pairs each with its name in an EnumTraits specialisation.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// The menu states; each shows its own screen on the "Screens" stack.
enum class MenuState : int32_t {
    // Zero is also what MenuState{} yields, so a value-initialised state is Default.
    Default = 0,
    MyRoom = 1,
    Photobooth = 2,
    Arcade = 3,
    TeamSelect = 4,
    GenderSelect = 5,
    WeeklyChallenges = 6,
    PostWeeklyChallenges = 7,
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::MenuState> {
    using E = Project::MenuState;
    // Names are matched to states by the enumerator in each row; a state added above stays without
    // a name until it gets a row and the count of 8 grows.
    static constexpr std::array<EnumMember<E>, 8> Members{{
        {E::Default, "Default"},
        {E::MyRoom, "MyRoom"},
        {E::Photobooth, "Photobooth"},
        {E::Arcade, "Arcade"},
        {E::TeamSelect, "TeamSelect"},
        {E::GenderSelect, "GenderSelect"},
        {E::WeeklyChallenges, "WeeklyChallenges"},
        {E::PostWeeklyChallenges, "PostWeeklyChallenges"},
    }};
};

} // namespace Zorvex::Tandrel
