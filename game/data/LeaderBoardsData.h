#pragma once

#include "game/data/RecordJson.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Zorvex::Vimble {

// A row of a leaderboard table (best first in the packaged tables).
struct LeaderBoardsData {
    std::string name;
    int32_t score = 0;
    int32_t skinTone = 0;
    std::string team;  // abbreviation
    int32_t outfit = 0;  // outfit ID
    std::string gender;  // "Girl" for a girl

    // Refuse a team that is not a league club and a gender that is not a Gender name (either may
    // be left empty).
    static void CheckTeam(const std::string& team);
    static void CheckGender(const std::string& gender);

    static constexpr auto JsonMembers() {
        using T = LeaderBoardsData;
        return std::tuple{
            JsonMember<T, std::string>{"name", &T::name},
            JsonMember<T, int32_t>{"score", &T::score},
            JsonMember<T, int32_t>{"skintone", &T::skinTone},
            JsonMember<T, std::string>{"team", &T::team, &T::CheckTeam},
            JsonMember<T, int32_t>{"outfit", &T::outfit},
            JsonMember<T, std::string>{"gender", &T::gender, &T::CheckGender},
        };
    }
};

} // namespace Zorvex::Vimble
