#pragma once

#include "game/data/records/RecordJson.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Zorvex::Vimble {

// A row of a leaderboard table (best first in the packaged tables). A member left out keeps its
// default: no name, score 0, skin tone 0, no team, the generic outfit 0, a boy.
struct LeaderBoardsData {
    std::string name;
    int32_t score = 0;
    int32_t skinTone = 0;
    std::string team;  // abbreviation; empty for none
    int32_t outfit = 0;  // outfit ID
    std::string gender;  // "Girl" for a girl, anything else a boy

    bool IsGirl() const { return gender == "Girl"; }

    // Refuses a team that is not a league club; empty is allowed.
    static void CheckTeam(const std::string& team);

    // The tables were written with "skintone" and with "skinTone"; both read, "skintone" is written
    // and counts when a row has both.
    static constexpr auto JsonMembers() {
        using T = LeaderBoardsData;
        return std::tuple{
            JsonMember<T, std::string>{"name", &T::name},
            JsonMember<T, int32_t>{"score", &T::score},
            JsonMember<T, int32_t>{"skintone", &T::skinTone, nullptr, "skinTone"},
            JsonMember<T, std::string>{"team", &T::team, &T::CheckTeam},
            JsonMember<T, int32_t>{"outfit", &T::outfit},
            JsonMember<T, std::string>{"gender", &T::gender},
        };
    }
};

} // namespace Zorvex::Vimble
