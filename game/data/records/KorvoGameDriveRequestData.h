#pragma once

#include "game/data/records/Guid.h"

#include <string>

namespace Zorvex::Vimble {

// A request for the drives of a league game; the data manager keeps an empty list of them.
struct KorvoGameDriveRequestData {
    Project::Guid RequestId;
    Project::Guid GameId;
    std::string TeamAbbreviation;
};

} // namespace Zorvex::Vimble
