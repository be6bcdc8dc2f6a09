#pragma once

#include "game/data/records/Guid.h"

#include <cstdint>
#include <string>

namespace Zorvex::Vimble {

// A game of a schedule feed; defined, never filled.
struct KorvoScheduleFeedData {
    Project::Guid GameId;
    std::string SeasonType;
    int32_t Week = 0;
    Project::Guid HomeTeamId;
    Project::Guid VisitorTeamId;
    std::string Location;
};

} // namespace Zorvex::Vimble
