/*
 * Binds a list of warm-up challenges to the JSON member "warmupData", so that the list can be read
 * and written as a member of one object.
 */
#pragma once

#include "game/data/records/RecordJson.h"
#include "game/data/records/WarmUpChallengeData.h"

#include <tuple>
#include <vector>

namespace Zorvex::Vimble {

struct WarmupChallengeDataWrapper {
    std::vector<WarmUpChallengeData> warmupData;

    static constexpr auto JsonMembers() {
        return std::tuple{JsonMember<WarmupChallengeDataWrapper, std::vector<WarmUpChallengeData>>{
            "warmupData", &WarmupChallengeDataWrapper::warmupData}};
    }
};

} // namespace Zorvex::Vimble
