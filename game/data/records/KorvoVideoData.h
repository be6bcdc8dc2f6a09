#pragma once

#include "game/data/constants/VideoType.h"

#include <string>

namespace Zorvex::Vimble {

// A league video; defined, never filled.
struct KorvoVideoData {
    VideoType Type = VideoType::In_Game_Highlight;
    std::string ThumbnailUrl;
    std::string VideoUrl;
    std::string TeamAbbreviation;
    std::string Title;
};

} // namespace Zorvex::Vimble
