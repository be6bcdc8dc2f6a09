#pragma once

#include "game/data/constants/UserDefines.h"
#include "game/data/records/LeaderBoardsData.h"
#include "game/data/records/RecordJson.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace Zorvex::Vimble {

// A leaderboard answer: the game, the player's rank counted from 1 and the rows, best first.
struct LeaderboardDataWrapper {
    Project::ChallengeType challengeType = Project::ChallengeType::Kicking;
    int32_t rank = 0;
    std::vector<LeaderBoardsData> leaderboard;

    static constexpr auto JsonMembers() {
        using T = LeaderboardDataWrapper;
        return std::tuple{
            JsonMember<T, Project::ChallengeType>{"challengeType", &T::challengeType},
            JsonMember<T, int32_t>{"rank", &T::rank},
            JsonMember<T, std::vector<LeaderBoardsData>>{"leaderboard", &T::leaderboard},
        };
    }
};

} // namespace Zorvex::Vimble
