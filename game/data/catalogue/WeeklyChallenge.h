#pragma once

#include "game/data/constants/AssetConstants.h"
#include "game/data/records/RecordJson.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Zorvex::Project {

// One weekly game: its display name, its pictures, its goal record and the score thresholds of the
// five places, first place first. Read from the JSON files under "WeeklyChallenges".
struct WeeklyChallenge {
    static constexpr size_t PLACE_COUNT = 5;
    // The tier of a score that beats no threshold.
    static constexpr int NO_TIER = std::numeric_limits<int>::max();

    WeeklyChallengeID ID = WeeklyChallengeID::FrozenTeammateFireball;
    std::string WeeklyChallengeName;
    // Relative to "WeeklyChallenges/Images".
    std::string ImagePath;
    std::string ThumbnailPath;
    // Relative to "WeeklyChallenges/Challenges".
    std::string ChallengeGoalDataPath;
    // Thresholds of places 1 to 5; a record read from JSON always has five, strictly descending.
    std::vector<int32_t> Scores = std::vector<int32_t>(PLACE_COUNT, 0);

    // A score reaches a place when it is at least the place's threshold. The manager's tier and
    // the screens' payments both use this, so a score equal to a threshold pays that place once.
    static constexpr bool ReachesThreshold(int32_t score, int32_t threshold) { return score >= threshold; }
    // The best place (1 is first) whose threshold `bestScore` reaches, counting up from fifth place
    // and stopping at the first threshold not reached; NO_TIER when none is reached.
    int RewardTierFor(int32_t bestScore) const;

    static constexpr auto JsonMembers() {
        using T = WeeklyChallenge;
        return std::tuple{
            JsonMember<T, WeeklyChallengeID>{"ID", &T::ID, &CheckId},
            JsonMember<T, std::string>{"WeeklyChallengeName", &T::WeeklyChallengeName},
            JsonMember<T, std::string>{"ImagePath", &T::ImagePath},
            JsonMember<T, std::string>{"ThumbnailPath", &T::ThumbnailPath},
            JsonMember<T, std::string>{"ChallengeGoalDataPath", &T::ChallengeGoalDataPath},
            JsonMember<T, std::vector<int32_t>>{"Scores", &T::Scores},
        };
    }

    // Reads one weekly-challenge object. Throws RecordJsonError naming the member on a wrong kind
    // of value, an unknown id, or thresholds that are not five descending numbers. Unknown members
    // are ignored and go to `unknown`.
    static WeeklyChallenge ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);
    // The same, answering none (logged with `source` and the member) instead of throwing; unknown
    // members are reported in one warning.
    static std::shared_ptr<const WeeklyChallenge> FromJson(const nlohmann::ordered_json& json, std::string_view source);

private:
    static void CheckId(const WeeklyChallengeID& id);
    static void CheckScores(const std::vector<int32_t>& scores);
};

} // namespace Zorvex::Project
