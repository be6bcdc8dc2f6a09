#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/coins/CoinShower.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Zorvex::Project::UI {

// One score-tier row of the weekly screens: the place's threshold, its reward badge or its claimed
// badge, and the new-best badge. The post-weekly screen rolls the score up and rains the row's
// coins from it, on the row's own coin shower, so one row's rain never cuts another's short and
// the coins go with the screen.
class WeeklyChallengeScoreEntry : public Engine::Component {
public:
    // Set by the template; the claimed-reward text may be absent.
    Engine::Ref<Engine::SceneObject> _newBadgeObject;
    Engine::Ref<Engine::SceneObject> _rewardObject;
    Engine::Ref<Engine::SceneObject> _claimedRewardObject;
    Engine::Ref<Engine::Text> _scoreText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Text> _claimedRewardText;
    Engine::Ref<Engine::Transform> _rootTransform;
    Engine::Ref<Engine::Transform> _coinTransform;

    // `pClaimedReward` is what the place pays when reached again after it was claimed (0: nothing).
    // A claimed row shows what it paid: the again-reward when it has one, else its reward. The first
    // call gives the row its coin shower.
    void SetEntry(int32_t pScore, int32_t pReward, int32_t pClaimedReward, bool pClaimed);
    // Counts the score text up to `pNewScore` over `pTime` seconds.
    void RollUpScore(int32_t pNewScore, float pTime);
    void SetClaimed();
    // Rains the again-reward (claimed) or the reward from the row's coin point to `pEndPos` on the
    // row's shower; answers the coins handed to the rain (0 without a shower).
    int32_t MakeItRain(const glm::vec3& pEndPos, bool pClaimed);
    void SetNew();

    // The coins a rain of this row pays.
    int32_t RainAmount(bool pClaimed) const { return pClaimed ? _claimedReward : _reward; }
    Engine::Transform* CoinTransform() const { return _coinTransform.Get(); }
    CoinShower* Shower() const { return _shower.Get(); }
    // The row's root, falling back to the row's own object.
    Engine::SceneObject& Root();
    int32_t Score() const { return _score; }

private:
    void WriteRolledScore(float value);

    int32_t _score = 0;
    int32_t _reward = 0;
    int32_t _claimedReward = 0;
    Engine::Ref<CoinShower> _shower;
};

} // namespace Zorvex::Project::UI
