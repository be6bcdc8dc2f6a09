#pragma once

#include "game/data/records/RecordJson.h"

#include <string>
#include <tuple>

namespace Zorvex::Vimble {

// A warm-up challenge and whether it was completed; defined, never filled.
struct WarmUpChallengeData {
    std::string warmupName;
    bool completed = false;

    static constexpr auto JsonMembers() {
        using T = WarmUpChallengeData;
        return std::tuple{
            JsonMember<T, std::string>{"warmupName", &T::warmupName},
            JsonMember<T, bool>{"completed", &T::completed},
        };
    }
};

} // namespace Zorvex::Vimble
