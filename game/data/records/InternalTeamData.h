#pragma once

#include "game/data/records/RecordJson.h"

#include <string>
#include <tuple>

namespace Zorvex::Vimble {

// A team's extras in the slogan resource "Data/internal_team_data", an object keyed by team
// abbreviation.
struct InternalTeamData {
    std::string slogan;

    static constexpr auto JsonMembers() {
        return std::tuple{JsonMember<InternalTeamData, std::string>{"slogan", &InternalTeamData::slogan}};
    }
};

} // namespace Zorvex::Vimble
