#pragma once

#include "game/data/catalogue/WeeklyChallenge.h"

#include <array>
#include <cstdint>

namespace Zorvex::Project::UI {

// What the five places of a weekly challenge pay, shared by the weekly screens: the reward of each
// place, the again-reward of first place, which places count as claimed, and what one game earns.
class WeeklyRewards {
public:
    static constexpr int PLACE_COUNT = static_cast<int>(WeeklyChallenge::PLACE_COUNT);
    using Payments = std::array<int32_t, WeeklyChallenge::PLACE_COUNT>;

    WeeklyRewards() = delete;

    // The reward of place 1 to 5; 0 for any other.
    static int32_t RewardOf(int place);
    // What a place pays when reached again after it was claimed: 50 for first place, else nothing.
    static int32_t AgainRewardOf(int place);
    // A place is claimed when the best place held this week is that place or a better one.
    static bool IsClaimed(int place, int highestRewardTier) { return place >= highestRewardTier; }
    // The coins each place (index 0 = first) pays for `score` with `highestRewardTier` held before
    // the game: a place reached for the first time pays its reward, first place reached again its
    // again-reward. Missing thresholds pay nothing.
    static Payments PaymentsFor(const WeeklyChallenge* challenge, int32_t score, int highestRewardTier);
    static int32_t Total(const Payments& payments);
};

} // namespace Zorvex::Project::UI
