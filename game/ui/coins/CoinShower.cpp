/*
 * Splits an amount over a rain of pooled coins and keeps account of what is still unpaid.
 * MakeItRain picks the end point, and StartShower settles any running rain and starts the
 * HandleShower routine, which slides the counter in, launches the coins, waits for them to land
 * and slides the counter out. _owed covers every uncredited share, while _unlaunched is the part
 * of it that has no coin yet. A launched share is paid by its coin, which reports through
 * OnCoinLanded; the others go through Credit.
 */
#include "game/ui/coins/CoinShower.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/coins/Coin.h"

#include <fmt/format.h>

namespace Zorvex::Project::UI {

namespace {

constexpr float LaunchRadius = 50.0f;
constexpr float LandingRadius = 25.0f;
constexpr double LaunchGapSeconds = 0.005;

// Drops the depth of the whole point, so a random offset within a sphere becomes a scatter in the
// plane z = 0.
glm::vec3 Flat(glm::vec3 point) {
    point.z = 0.0f;
    return point;
}

} // namespace

void CoinShower::OnStart() { SetUp(); }

// Also run by the first rain, for a shower added and used within one frame.
void CoinShower::SetUp() {
    if (_setUp) return;
    _setUp = true;
    // The counter's place in the layout is taken as its hidden position, so this must be read
    // before the first slide moves it.
    if (Engine::Transform* target = _targetObject.Get()) _controlOffScreenPosition = target->LocalPosition();
    if (!_coinTemplate) _coinTemplate = Engine::Resources::Load<Engine::Template>(COIN_TEMPLATE_PATH);
    Engine::SceneObject& holder = GetScene().CreateObject("Coins", &GetTransform());
    holder.GetTransform().SetPosition(glm::vec3(0.0f));
    auto* pool = holder.AddComponent<Tandrel::PoolManager>();
    _coinPool = pool;
    if (_coinTemplate)
        pool->Init(PoolSize, _coinTemplate);
    else
        Engine::Log::Error(fmt::format("[CoinShower]Start- No coin template at '{}'; coins are paid without a rain.",
                                       COIN_TEMPLATE_PATH));
}

void CoinShower::MakeItRain(int32_t value, const glm::vec3& startPosition) {
    // Without a counter to fly to, the coins land on the shower itself.
    Engine::Transform* target = _targetObject.Get();
    const glm::vec3 end = target ? target->Position() : GetTransform().Position();
    // An end-point rain stopped early must not keep this rain's counter from sliding.
    _dontSlideControl = false;
    StartShower(value, startPosition, end);
}

// Coins sent to a given end point do not fly to the counter, so it is left where it is.
// HandleShower clears the flag when the rain ends.
void CoinShower::MakeItRain(int32_t value, const glm::vec3& startPosition, const glm::vec3& endPosition) {
    _dontSlideControl = true;
    StartShower(value, startPosition, endPosition);
}

void CoinShower::StartShower(int32_t value, const glm::vec3& startPosition, const glm::vec3& endPosition) {
    SetUp();
    // Stopping the routine only ends further launches. Coins already in the air keep flying and
    // pay themselves as they land.
    if (!_shower.IsEmpty()) {
        Engine::StopRoutine(_shower);
        _shower = {};
    }
    // The stopped rain's coins still waiting to leave are paid now.
    Credit(_unlaunched);
    _unlaunched = 0;

    _coinTotalValue = value;
    _coinStartingPosition = startPosition;
    _coinEndingPosition = endPosition;
    // The whole amount is owed from here on, before a single coin leaves, so destroying the shower
    // during the opening slide still pays it.
    _owed += value;
    _unlaunched = value;
    _shower = Engine::StartRoutine(*this, HandleShower(), "HandleShower");
}

Engine::Routine CoinShower::HandleShower() {
    const int32_t share = _coinTotalValue / MaxCoinsInAnimation;
    // The last coin takes the remainder so the shares add up exactly: 105 gives nineteen coins of
    // 5 and a last one of 10. With 7, nineteen coins carry 0 and the last carries 7.
    const int32_t lastShare = share + _coinTotalValue % MaxCoinsInAnimation;

    if (!_dontSlideControl) {
        if (!_isShown && !_isTransitioning) ShowCurrencyControl(true);
        // The wait runs even when the counter is already in place, so a sliding rain launches its
        // first coin after the same delay.
        co_await Engine::WaitSeconds(_controlSlideTime);
    }

    Engine::Random& random = Engine::Random::Shared();
    for (int i = 0; i < MaxCoinsInAnimation; ++i) {
        const int32_t value = i == MaxCoinsInAnimation - 1 ? lastShare : share;
        // Taken off before looking for a coin, because from here the share is paid either by the
        // coin or by the Credit below. Leaving it in would pay it again if a new rain interrupts
        // this one.
        _unlaunched -= value;
        Tandrel::PoolManager* pool = _coinPool.Get();
        Coin* coin = pool ? pool->GetNextPooledObjectAsComponent<Coin>() : nullptr;
        if (!coin) {
            // No coin free to carry this share: it is paid without a flight.
            Credit(value);
            continue;
        }
        // Being active is what marks a coin as in flight for IsAnimatingCoinShower, until Land
        // switches it off.
        coin->GetSceneObject().SetActive(true);
        coin->SetCoinValue(value);
        coin->SetOwner(this);
        coin->GetTransform().SetPosition(Flat(_coinStartingPosition + random.InsideUnitSphere() * LaunchRadius));
        const glm::vec3 landing = Flat(_coinEndingPosition + random.InsideUnitSphere() * LandingRadius);
        // With the default of 1 second, flights last between 0.75 and 1.25 seconds, so coins
        // launched close together land apart.
        coin->Animate(landing, _coinAnimationTime * random.Range(0.75f, 1.25f));
        // The gap grows with each coin, from 0.005 to 0.095 seconds. The first two coins leave
        // together, and the gaps of a full rain add up to 0.95 seconds.
        if (i > 0) co_await Engine::WaitSeconds(i * LaunchGapSeconds);
    }

    // The pool is shared between rains, so this also waits for coins left in the air by an
    // interrupted one.
    co_await Engine::WaitWhile([this] { return IsAnimatingCoinShower(); });
    co_await Engine::WaitSeconds(_hideControlDelay);
    if (_dontSlideControl)
        _dontSlideControl = false;
    else
        ShowCurrencyControl(false);
    _shower = {};
}

bool CoinShower::IsAnimatingCoinShower() const {
    const Tandrel::PoolManager* pool = _coinPool.Get();
    if (!pool) return false;
    for (const Engine::Ref<Engine::SceneObject>& coin : pool->Objects())
        if (const Engine::SceneObject* object = coin.Get(); object && object->IsActiveSelf()) return true;
    return false;
}

void CoinShower::OnCoinLanded(int32_t value) { _owed -= value; }

// Pays shares that no coin will deliver. Coins in flight pay the balance themselves, so passing
// their value here while they can still land would pay it twice.
void CoinShower::Credit(int64_t value) {
    if (value == 0) return;
    _owed -= value;
    GameController* root = GameController::Instance();
    if (DataManager* data = root ? root->DataManager() : nullptr) data->AdjustCurrencyAmount(static_cast<int32_t>(value));
}

void CoinShower::ShowCurrencyControl(bool show) {
    Engine::Transform* target = _targetObject.Get();
    // A request made during a slide is dropped, not queued. _isTransitioning is cleared only when
    // the slide completes.
    if (!_toggleCurrencyPositionAnimated || _isTransitioning || !target) return;
    const bool coinsFlying = IsAnimatingCoinShower();
    _isTransitioning = true;
    Engine::SceneObject& counter = target->GetSceneObject();
    Engine::Tween::Cancel(counter);
    // A request to hide while coins are still flying slides the counter in instead, so they have
    // something to land on.
    if (coinsFlying || show) {
        Engine::Tween::LocalMove(counter, _controlOnScreenPosition, _controlSlideTime)
            .SetEase(Engine::Ease::InOutSine)
            .OnComplete({this, &CoinShower::OnSlidIn});
    } else {
        Engine::Tween::LocalMove(counter, _controlOffScreenPosition, _controlSlideTime)
            .SetEase(Engine::Ease::InOutSine)
            .OnComplete({this, &CoinShower::OnSlidOut});
    }
}

void CoinShower::OnSlidIn() {
    _isShown = true;
    _isTransitioning = false;
}

void CoinShower::OnSlidOut() {
    _isShown = false;
    _isTransitioning = false;
}

void CoinShower::OnDestroy() {
    // Coins in flight go with the shower: pay what they and the unlaunched ones carried.
    const int64_t owed = _owed;
    // _owed already includes the unlaunched shares, so they are cleared here and not credited
    // separately.
    _unlaunched = 0;
    Credit(owed);
}

} // namespace Zorvex::Project::UI
