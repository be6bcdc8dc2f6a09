/*
 * Turns a score into coins: the fixed reward of each place is combined with the challenge's
 * thresholds and the best place held before, giving one amount per place for Total to add up.
 */
#include "game/ui/weekly/WeeklyRewards.h"

#include "game/data/catalogue/WeeklyChallengeManager.h"

namespace Zorvex::Project::UI {

int32_t WeeklyRewards::RewardOf(int place) {
    switch (place) {
    case 1: return WeeklyChallengeManager::FIRST_PLACE_REWARD;
    case 2: return WeeklyChallengeManager::SECOND_PLACE_REWARD;
    case 3: return WeeklyChallengeManager::THIRD_PLACE_REWARD;
    case 4: return WeeklyChallengeManager::FOURTH_PLACE_REWARD;
    case 5: return WeeklyChallengeManager::FIFTH_PLACE_REWARD;
    default: return 0;
    }
}

int32_t WeeklyRewards::AgainRewardOf(int place) {
    return place == 1 ? WeeklyChallengeManager::FIRST_PLACE_WIN_AGAIN_REWARD : 0;
}

// Places better than the one held pay in full, the others only the again-reward, which is 0 except
// for first. With tier 3 held and every threshold reached, places 1 and 2 pay their rewards and 3
// to 5 pay 0; with tier 1 held, only first place pays.
WeeklyRewards::Payments WeeklyRewards::PaymentsFor(const WeeklyChallenge* challenge, int32_t score,
                                                   int highestRewardTier) {
    Payments payments{};
    if (!challenge) return payments;
    for (int index = 0; index < PLACE_COUNT && index < static_cast<int>(challenge->Scores.size()); ++index) {
        if (!WeeklyChallenge::ReachesThreshold(score, challenge->Scores[static_cast<size_t>(index)])) continue;
        const int place = index + 1;
        payments[static_cast<size_t>(index)] = place < highestRewardTier ? RewardOf(place) : AgainRewardOf(place);
    }
    return payments;
}

int32_t WeeklyRewards::Total(const Payments& payments) {
    int32_t total = 0;
    for (const int32_t payment : payments) total += payment;
    return total;
}

} // namespace Zorvex::Project::UI
