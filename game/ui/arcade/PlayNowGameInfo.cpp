/*
 * Fills the score panel shown after a game. Init writes the target, score, best and reward, then
 * switches on the marks by comparing the score with the target and with the stored best. The best
 * is read from the preferences under the key BestScoreKey picks for the game, and nothing is
 * written back.
 */
#include "game/ui/arcade/PlayNowGameInfo.h"

#include "framework/PrefsManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

namespace Zorvex::Project::UI {

void PlayNowGameInfo::SetParts(const Parts& parts) {
    _targetValue = parts.targetValue;
    _yourScore = parts.yourScore;
    _bestScore = parts.bestScore;
    _rewardAmount = parts.rewardAmount;
    _yourScoreComplete = parts.yourScoreComplete;
    _yourScoreIncomplete = parts.yourScoreIncomplete;
    _yourBestScoreComplete = parts.yourBestScoreComplete;
    _yourBestScoreIncomplete = parts.yourBestScoreIncomplete;
}

std::string PlayNowGameInfo::BestScoreKey(const ChallengeGoalData& data) {
    using Keys = UserDefines::Keys;
    switch (data.assignedChallengeType) {
    case ChallengeType::Kicking: return std::string(Keys::KickingPracticeHighScore);
    case ChallengeType::Throwing: return std::string(Keys::ThrowingPracticeHighScore);
    case ChallengeType::Running: return std::string(Keys::RunningPracticeHighScore);
    case ChallengeType::ThrowingAccuracy: return std::string(Keys::ThrowingChallengeHighScore);
    case ChallengeType::Catching: return std::string(Keys::CatchingChallengeHighScore);
    case ChallengeType::Interception: return std::string(Keys::InterceptionPracticeHighScore);
    // A difficulty without a name gives an empty key instead of failing.
    default: return std::string(Tandrel::EnumUtils::GetName(data.difficulty).value_or(""));
    }
}

void PlayNowGameInfo::Init(const ChallengeGoalData& data, int32_t score) {
    // A part that is null is skipped, so the others are still filled.
    const auto write = [](const Engine::Ref<Engine::Text>& text, const std::string& value) {
        if (Engine::Text* live = text.Get()) live->SetText(value);
    };
    const auto show = [](const Engine::Ref<Engine::SceneObject>& object, bool active) {
        if (Engine::SceneObject* live = object.Get()) live->SetActive(active);
    };
    write(_targetValue, fmt::format("{0} {1}", data.goalAmount, "PTS"));
    write(_yourScore, fmt::format("{0} {1}", score, "PTS"));
    const GameController* root = GameController::Instance();
    const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    // Without a controller, preferences or a stored value the best is 0.
    const int32_t best = prefs ? prefs->GetInt(BestScoreKey(data), 0) : 0;
    write(_bestScore, fmt::format("{0} {1}", best, "PTS"));
    write(_rewardAmount, std::to_string(data.rewardAmount));
    // The target has to be beaten: with a target of 50, a score of 50 is incomplete and 51
    // complete.
    if (data.goalAmount < score)
        show(_yourScoreComplete, true);
    else
        show(_yourScoreIncomplete, true);
    // Here a tie is enough: with a best of 120, a score of 119 is incomplete and 120 complete.
    show(_yourBestScoreIncomplete, score < best);
    show(_yourBestScoreComplete, score >= best);
}

} // namespace Zorvex::Project::UI
