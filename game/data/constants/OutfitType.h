/*
 * Numbers the outfit colour slots and lists their names in an EnumTraits specialisation.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Vimble {

// The colour slots of an outfit.
enum class OutfitType : int32_t {
    None = 0,
    // From 1 to 10 the slots run in pairs, the odd value primary and the next even one secondary:
    // Cape is 3 and 4, Shoes 7 and 8. Inserting a slot in between would shift this pattern.
    Shirt_Primary = 1,
    Shirt_Secondary = 2,
    Cape_Primary = 3,
    Cape_Secondary = 4,
    Pants_Primary = 5,
    Pants_Secondary = 6,
    Shoes_Primary = 7,
    Shoes_Secondary = 8,
    Hair_Primary = 9,
    Hair_Secondary = 10,
    // Hair is a slot of its own, distinct from Hair_Primary (9) and Hair_Secondary (10).
    Hair = 11,
    Skin = 12,
};

} // namespace Zorvex::Vimble

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Vimble::OutfitType> {
    using E = Vimble::OutfitType;
    static constexpr std::array<EnumMember<E>, 13> Members{{
        {E::None, "None"},
        {E::Shirt_Primary, "Shirt_Primary"},
        {E::Shirt_Secondary, "Shirt_Secondary"},
        {E::Cape_Primary, "Cape_Primary"},
        {E::Cape_Secondary, "Cape_Secondary"},
        {E::Pants_Primary, "Pants_Primary"},
        {E::Pants_Secondary, "Pants_Secondary"},
        {E::Shoes_Primary, "Shoes_Primary"},
        {E::Shoes_Secondary, "Shoes_Secondary"},
        {E::Hair_Primary, "Hair_Primary"},
        {E::Hair_Secondary, "Hair_Secondary"},
        {E::Hair, "Hair"},
        {E::Skin, "Skin"},
    }};
};

} // namespace Zorvex::Tandrel
