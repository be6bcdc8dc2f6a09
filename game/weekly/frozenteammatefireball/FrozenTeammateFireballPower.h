#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/powers/Superpower.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace Zorvex::Tandrel {
class PoolManager;
}

namespace Zorvex::Project {

class Field;
class FrozenTeammate;
class FrozenTeammateFireball;
class FrozenTeammateFireballPowerPickUp;

// The fireball power of the frozen teammate game, on the running back: a pickup charges it for
// 10 s, during which every first press of the power button fires a fireball (at most ten a second)
// at the nearest teammate still frozen within 20 units, or straight ahead. The button's fill shows
// the charge left.
class FrozenTeammateFireballPower : public Superpower {
public:
    static constexpr float MAX_FIREBALL_TARGET_DISTANCE = 20.0f;
    static constexpr float FIREBALL_ACTIVE_TIMER = 10.0f;
    static constexpr float FIRE_COOLDOWN = 0.1f;
    static constexpr int POOL_SIZE = 25;
    static constexpr std::string_view FIREBALL_POOL = "Fireball Pool";
    static constexpr std::string_view EXPLOSION_POOL = "Explosion Pool";

    Engine::Event<void()> OnFireballPowerActivated;
    Engine::Event<void()> OnFireballPowerDeactivated;
    Engine::Event<void()> OnFireballPowerPickedup;

    FrozenTeammateFireballPower();
    ~FrozenTeammateFireballPower() override;

    Field* GetField() const;
    void SetField(Field* field);

    void Init() override;
    void CreatePools();
    // A pickup was touched: the button ready.
    void PickedUp();
    // A pickup's charge: 10 s from now.
    void Activate(FrozenTeammateFireballPowerPickUp* powerUp);
    void Deactivate();
    void SetPossibleTargets(const std::vector<FrozenTeammate*>& targets);
    void AddPossibleTarget(FrozenTeammate* target);
    // The nearest listed teammate on an active object that is not free; a later one at the same
    // distance wins.
    FrozenTeammate* GetClosestTargetInList(const std::vector<Engine::Ref<FrozenTeammate>>& targets) const;
    // Enabled or disabled without events (the end of the game; a disabled charge stands still).
    void SetPowerEnable(bool enable) { SetPowerEnabled(enable); }
    void OnSpecialPowerPressed() override;
    void FireProjectile(const glm::vec3& position, const glm::vec3& direction);
    void SpawnFireballCollisionParticleSystem(FrozenTeammateFireball* projectile);
    // The charge left, 0..1.
    float FillAmount() const;
    float TimeLeft() const { return _internalPowerActiveTimer; }
    const std::vector<Engine::Ref<FrozenTeammate>>& PossibleTargets() const { return _possibleTargets; }
    Tandrel::PoolManager* FireballPool() const;
    Tandrel::PoolManager* ExplosionPool() const;

    void Tick() override;
    void OnDestroy() override;

private:
    Engine::Ref<Field> _field;
    Engine::Ref<Tandrel::PoolManager> _fireballPool;
    Engine::Ref<Tandrel::PoolManager> _explosionPool;
    std::vector<Engine::Ref<FrozenTeammate>> _possibleTargets;
    float _internalPowerActiveTimer = 0.0f;
};

} // namespace Zorvex::Project
