#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace Zorvex::Project {
class ChallengeGoalData;
}

namespace Zorvex::Project::UI {

// A score panel of a play-now challenge after a game: target, score, best and reward, with marks
// for a score over the target and for a new best.
class PlayNowGameInfo : public Engine::Component {
public:
    struct Parts {
        Engine::Text* targetValue = nullptr;
        Engine::Text* yourScore = nullptr;
        Engine::Text* bestScore = nullptr;
        Engine::Text* rewardAmount = nullptr;
        Engine::SceneObject* yourScoreComplete = nullptr;
        Engine::SceneObject* yourScoreIncomplete = nullptr;
        Engine::SceneObject* yourBestScoreComplete = nullptr;
        Engine::SceneObject* yourBestScoreIncomplete = nullptr;
    };
    void SetParts(const Parts& parts);

    void Init(const ChallengeGoalData& data, int32_t score);
    // The preference holding the best score of the record's game; for the drive and the weekly
    // games the difficulty's name, under which nothing is stored.
    static std::string BestScoreKey(const ChallengeGoalData& data);

private:
    Engine::Ref<Engine::Text> _targetValue, _yourScore, _bestScore, _rewardAmount;
    Engine::Ref<Engine::SceneObject> _yourScoreComplete, _yourScoreIncomplete;
    Engine::Ref<Engine::SceneObject> _yourBestScoreComplete, _yourBestScoreIncomplete;
};

} // namespace Zorvex::Project::UI
