#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/PoolManager.h"
#include "game/shell/ICoinShower.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace Zorvex::Project::UI {

// Pays coins visibly: twenty pooled coins fly from a start point to the coin counter (or a given end
// point), each crediting its share of the amount as it lands. The shared one sits in the UI canvas
// with the menu's counter as its target; the weekly score rows add their own, without a target.
//
// A rain is always paid in full: a coin the pool cannot supply pays its share at once, a new rain
// pays what the running one had not launched yet, and a shower destroyed mid-rain pays whatever
// it still owed.
class CoinShower : public ICoinShower {
public:
    static constexpr std::string_view COIN_TEMPLATE_PATH = "UI/CoinSpawnPrefab";
    static constexpr int MaxCoinsInAnimation = 20;
    static constexpr int PoolSize = 5 * MaxCoinsInAnimation;

    // Template settings.
    void SetCoinTemplate(Engine::TemplatePtr coinTemplate) { _coinTemplate = std::move(coinTemplate); }
    void SetTargetObject(Engine::Transform* target) { _targetObject = target; }
    Engine::Transform* TargetObject() const { return _targetObject.Get(); }
    void SetControlOnScreenPosition(const glm::vec3& position) { _controlOnScreenPosition = position; }
    const glm::vec3& ControlOnScreenPosition() const { return _controlOnScreenPosition; }
    const glm::vec3& ControlOffScreenPosition() const { return _controlOffScreenPosition; }

    void MakeItRain(int32_t value, const glm::vec3& startPosition) override;
    void MakeItRain(int32_t value, const glm::vec3& startPosition, const glm::vec3& endPosition) override;
    bool IsAnimatingCoinShower() const override;
    void ShowCurrencyControl(bool show) override;

    bool IsShown() const { return _isShown; }
    bool IsTransitioning() const { return _isTransitioning; }
    // Coins of rains started here that have not been credited yet.
    int64_t Owed() const { return _owed; }
    const Tandrel::PoolManager* Pool() const { return _coinPool.Get(); }

    // A coin of this shower has credited `value`.
    void OnCoinLanded(int32_t value);

    void OnStart() override;
    void OnDestroy() override;

private:
    void SetUp();
    void StartShower(int32_t value, const glm::vec3& startPosition, const glm::vec3& endPosition);
    Engine::Routine HandleShower();
    void Credit(int64_t value);
    void OnSlidIn();
    void OnSlidOut();

    Engine::TemplatePtr _coinTemplate;
    Engine::Ref<Engine::Transform> _targetObject;
    Engine::Ref<Tandrel::PoolManager> _coinPool;
    int32_t _coinTotalValue = 0;
    glm::vec3 _coinStartingPosition{0.0f};
    glm::vec3 _coinEndingPosition{0.0f};
    glm::vec3 _controlOnScreenPosition{0.0f};
    glm::vec3 _controlOffScreenPosition{0.0f, 200.0f, 0.0f};
    float _coinAnimationTime = 1.0f;
    float _hideControlDelay = 1.0f;
    float _controlSlideTime = 0.15f;
    bool _toggleCurrencyPositionAnimated = true;
    bool _isShown = false;
    bool _isTransitioning = false;
    bool _dontSlideControl = false;

    bool _setUp = false;
    Engine::RoutineHandle _shower;
    int64_t _unlaunched = 0;  // shares of the running rain not launched yet
    int64_t _owed = 0;        // shares of every rain not credited yet
};

} // namespace Zorvex::Project::UI
