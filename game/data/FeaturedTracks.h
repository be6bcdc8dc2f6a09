#pragma once

#include "game/data/FeaturedTrackInfo.h"
#include "game/data/RecordJson.h"

#include <tuple>
#include <vector>

namespace Zorvex::Vimble {

// A data asset listing the featured places; defined, never filled.
struct FeaturedTracks {
    std::vector<FeaturedTrackInfo> tracks;

    static constexpr auto JsonMembers() {
        return std::tuple{JsonMember<FeaturedTracks, std::vector<FeaturedTrackInfo>>{"tracks", &FeaturedTracks::tracks}};
    }
};

} // namespace Zorvex::Vimble
