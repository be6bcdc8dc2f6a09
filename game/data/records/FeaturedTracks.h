#pragma once

#include "game/data/records/FeaturedTrackInfo.h"
#include "game/data/records/RecordJson.h"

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
