#pragma once

#include "game/powers/Superpower.h"

#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Zorvex::Tandrel {
class PoolManager;
}

namespace Zorvex::Project {

class Field;
class Fireball;
class FreezeSource;

// Fires auto-aimed, pooled fireballs from its player: at the nearest ice source a forward sweep
// sees, else the nearest listed one, else straight ahead; at most one every 0.35 s.
class FireballPower : public Superpower {
public:
    static constexpr int POOL_SIZE = 25;
    static constexpr float FIRE_COOLDOWN = 0.35f;
    static constexpr std::string_view FIREBALL_POOL = "Fireball Pool";
    static constexpr std::string_view EXPLOSION_POOL = "Explosion Pool";

    FireballPower();

    void Init() override;
    // Makes the fireball and explosion pools under the field, unless the power has its pools: a later
    // Init, or a power given a mode's pools (UsePools), makes none.
    void CreatePools();
    // Fires from pools that someone else owns (a power game makes one pair for all its powers);
    // the power then leaves them when it goes.
    void UsePools(Tandrel::PoolManager* fireballPool, Tandrel::PoolManager* explosionPool);
    void SetPossibleTargets(const std::vector<FreezeSource*>& targets);
    void AddPossibleTarget(FreezeSource* target);
    const std::vector<Engine::Ref<FreezeSource>>& PossibleTargets() const { return _possibleTargets; }
    const std::vector<Engine::Ref<FreezeSource>>& SweepTargetsInFront() const { return _sweepTargetInFront; }

    void RaycastSweep();
    FreezeSource* GetClosestTargetInList(const std::vector<Engine::Ref<FreezeSource>>& targets) const;
    FreezeSource* GetClosestTarget() const;

    void OnSpecialPowerPressed() override;
    void FireProjectile(const glm::vec3& position, const glm::vec3& direction);
    void SpawnFireballCollisionParticleSystem(Fireball* projectile);

    Field* GetField() const;
    void SetField(Field* field);
    Tandrel::PoolManager* FireballPool() const;
    Tandrel::PoolManager* ExplosionPool() const;

    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Field> _field;
    Engine::Ref<Tandrel::PoolManager> _fireballPool;
    Engine::Ref<Tandrel::PoolManager> _explosionPool;
    std::vector<Engine::Ref<FreezeSource>> _possibleTargets;
    std::vector<Engine::Ref<FreezeSource>> _sweepTargetInFront;
    int _sweepSegments = 20;
    float _sweepAngle = 45.0f;
    float _sweepDistance = 50.0f;
    bool _ownsPools = false;
};

} // namespace Zorvex::Project
