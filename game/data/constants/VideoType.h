/*
 * Defines the video kinds as 32-bit values and pairs each with its text name for EnumTraits, so a
 * new enumerator also needs a Members entry and a larger array size.
 */
#pragma once

#include "framework/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Zorvex::Vimble {

enum class VideoType : int32_t { In_Game_Highlight = 0, Game_Highlight = 1, Game_Preview = 2 };

} // namespace Zorvex::Vimble

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Vimble::VideoType> {
    using E = Vimble::VideoType;
    static constexpr std::array<EnumMember<E>, 3> Members{{
        {E::In_Game_Highlight, "In_Game_Highlight"},
        {E::Game_Highlight, "Game_Highlight"},
        {E::Game_Preview, "Game_Preview"},
    }};
};

} // namespace Zorvex::Tandrel
