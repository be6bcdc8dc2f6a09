/*
 * Numbers the app's sections from 0 to 12 and pairs each with its name in an EnumTraits table.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project {

// Sections of the app, for analytics.
enum class ApplicationSection : int32_t {
    Home = 0,
    Team = 1,
    Character = 2,
    Plenz = 3,
    Challenges = 4,
    Legendaries = 5,
    Passing = 6,
    Rushing = 7,
    Kicking = 8,
    ThrowingAccuracy = 9,
    Settings = 10,
    Interception = 11,
    Arcade = 12,
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

// Reopens the Tandrel namespace because a specialization has to be declared in a namespace
// enclosing its primary template.
template <>
struct EnumTraits<Project::ApplicationSection> {
    using E = Project::ApplicationSection;
    // A new section needs an entry here and a larger size: too small a size does not compile, too
    // large a one leaves trailing entries without a name from this list.
    static constexpr std::array<EnumMember<E>, 13> Members{{
        {E::Home, "Home"},
        {E::Team, "Team"},
        {E::Character, "Character"},
        {E::Plenz, "Plenz"},
        {E::Challenges, "Challenges"},
        {E::Legendaries, "Legendaries"},
        {E::Passing, "Passing"},
        {E::Rushing, "Rushing"},
        {E::Kicking, "Kicking"},
        {E::ThrowingAccuracy, "ThrowingAccuracy"},
        {E::Settings, "Settings"},
        {E::Interception, "Interception"},
        {E::Arcade, "Arcade"},
    }};
};

} // namespace Zorvex::Tandrel
