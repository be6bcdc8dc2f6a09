/*
 * Drives one row of the score list: its texts, its badges and its coin rain. SetEntry must come
 * first, as it stores the two rewards and adds the shower that MakeItRain draws on. RollUpScore,
 * SetClaimed and SetNew then update the row as the result plays out.
 */
#include "game/ui/weekly/WeeklyChallengeScoreEntry.h"

#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"
#include "game/ui/coins/CoinShower.h"

#include <fmt/format.h>

#include <string>

namespace Zorvex::Project::UI {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(show);
}

} // namespace

void WeeklyChallengeScoreEntry::SetEntry(int32_t pScore, int32_t pReward, int32_t pClaimedReward, bool pClaimed) {
    // Added once; later calls refill the row and keep the same shower.
    if (!_shower) _shower = GetSceneObject().AddComponent<CoinShower>();
    _score = pScore;
    _reward = pReward;
    _claimedReward = pClaimedReward;
    if (Engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(pScore));
    if (Engine::Text* text = _rewardText.Get()) text->SetText(fmt::format("+{0}", pReward));
    if (Engine::Text* text = _claimedRewardText.Get())
        text->SetText(fmt::format("+{0}", pClaimed && pClaimedReward > 0 ? pClaimedReward : pReward));
    Show(_claimedRewardObject, pClaimed);
    Show(_rewardObject, !pClaimed);
}

void WeeklyChallengeScoreEntry::RollUpScore(int32_t pNewScore, float pTime) {
    // Counts from the stored score, which after SetEntry is the threshold: from 300 up to 320,
    // say.
    Engine::Tween::Value(GetSceneObject(), static_cast<float>(_score), static_cast<float>(pNewScore), pTime,
                         Engine::Delegate<void(float)>(this, &WeeklyChallengeScoreEntry::WriteRolledScore));
    // Set at once, so Score() gives the end value while the text still counts.
    _score = pNewScore;
}

void WeeklyChallengeScoreEntry::WriteRolledScore(float value) {
    // The cast drops the fraction, so 319.7 shows as +319.
    if (Engine::Text* text = _scoreText.Get()) text->SetText(fmt::format("+{0}", static_cast<int32_t>(value)));
}

void WeeklyChallengeScoreEntry::SetClaimed() {
    Show(_rewardObject, false);
    Show(_claimedRewardObject, true);
}

int32_t WeeklyChallengeScoreEntry::MakeItRain(const glm::vec3& pEndPos, bool pClaimed) {
    CoinShower* shower = _shower.Get();
    const int32_t amount = RainAmount(pClaimed);
    // Answering 0 tells the caller that no coins were handed over, so none count as credited.
    if (!shower || amount <= 0) return 0;
    const Engine::Transform* from = _coinTransform.Get();
    shower->MakeItRain(amount, from ? from->Position() : GetTransform().Position(), pEndPos);
    return amount;
}

void WeeklyChallengeScoreEntry::SetNew() { Show(_newBadgeObject, true); }

Engine::SceneObject& WeeklyChallengeScoreEntry::Root() {
    Engine::Transform* root = _rootTransform.Get();
    return root ? root->GetSceneObject() : GetSceneObject();
}

} // namespace Zorvex::Project::UI
