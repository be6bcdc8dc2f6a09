/*
 * Flies one pooled coin to its landing point and pays its value there. Animate starts a move and a
 * fade, and the end of the move runs Land, which pays, reports to the shower and frees the coin.
 */
#include "game/ui/coins/Coin.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/coins/CoinShower.h"

namespace Zorvex::Project::UI {

void Coin::SetOwner(CoinShower* owner) { _owner = owner; }

void Coin::Animate(const glm::vec3& targetPosition, float animationTime) {
    // A pooled coin ended its last flight clear.
    UpdateAlpha(1.0f);
    _fade.Cancel();
    Engine::Tween::Move(GetSceneObject(), targetPosition, animationTime)
        .SetEase(Engine::Ease::InOutExpo)
        .OnComplete({this, &Coin::Land});
    // Delay and fade add up to the flight time: a 1 second flight fades from 0.1 to 1.0 seconds.
    _fade = Engine::Tween::Value(*this, 1.0f, 0.0f, 0.9f * animationTime, {this, &Coin::UpdateAlpha})
                .SetDelay(0.1f * animationTime);
}

void Coin::UpdateAlpha(float alpha) {
    Engine::Image* image = _image.Get();
    if (!image) return;
    Engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

void Coin::Land() {
    _fade.Cancel();
    const int32_t value = _coinValue;
    // Cleared before paying, so a coin back in the pool carries no value.
    _coinValue = 0;
    if (GameController* root = GameController::Instance(); root && root->DataManager())
        root->DataManager()->AdjustCurrencyAmount(value);
    if (CoinShower* owner = _owner.Get()) owner->OnCoinLanded(value);
    _owner = nullptr;
    // Deactivation comes last because an inactive coin counts as free.
    GetSceneObject().SetActive(false);
}

} // namespace Zorvex::Project::UI
