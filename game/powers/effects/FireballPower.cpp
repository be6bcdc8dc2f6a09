/*
 * Turns button presses into pooled fireballs aimed at ice sources. OnLateUpdate sweeps a fan of
 * line casts and stores the listed sources it hits; the next press picks the closest usable one
 * from that result, or from the whole list, and fires. Each fireball reports its end through
 * OnDeath, which plays an explosion from the second pool. The field or shared pools have to be set
 * before Init, because Init makes whatever is lacking.
 */
#include "game/powers/effects/FireballPower.h"

#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/effects/Fireball.h"
#include "game/powers/effects/FreezeSource.h"
#include "game/powers/effects/PooledEffect.h"
#include "game/shell/GameController.h"

#include "framework/AudioManager.h"
#include "framework/PoolManager.h"
#include "game/powers/PowerPools.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Zorvex::Project {

FireballPower::FireballPower() = default;

void FireballPower::Init() {
    Superpower::Init();
    _powerupCooldownMax = FIRE_COOLDOWN;
    // The sweep appends at most one source per cast.
    _sweepTargetInFront.clear();
    // With 45 degrees and 20 segments the sweep makes 22 casts, from -22 to 20 in steps of 2,
    // which is exactly 20 + 2. The per-frame sweep therefore fills the list without reallocating.
    _sweepTargetInFront.reserve(static_cast<size_t>(_sweepSegments) + 2);
    CreatePools();
    UnsubscribeControls();
    SubscribeControls();
    // The power only works on the object that carries the Player itself; a Player elsewhere in the
    // hierarchy doesn't count.
    if (!GetSceneObject().GetComponent<Player>()) SetEnabled(false);
}

void FireballPower::CreatePools() {
    if (_fireballPool && _explosionPool) return;
    Field* field = _field.Get();
    // Without a field the pools are made with no parent.
    Engine::Transform* parent = field ? &field->GetTransform() : nullptr;
    using Powers = AssetPaths::Game::SuperPowers;
    _fireballPool = PowerPools::Make(GetScene(), parent, FIREBALL_POOL, Powers::FireBallFX, POOL_SIZE, "FireballPower");
    _explosionPool = PowerPools::Make(GetScene(), parent, EXPLOSION_POOL, Powers::FireExplosionFX, POOL_SIZE, "FireballPower");
    _ownsPools = true;
}

// Called before Init, this makes CreatePools return at once, provided both pools are given. If
// either is null, CreatePools makes a new pair and the power owns it.
void FireballPower::UsePools(Tandrel::PoolManager* fireballPool, Tandrel::PoolManager* explosionPool) {
    _fireballPool = fireballPool;
    _explosionPool = explosionPool;
    _ownsPools = false;
}

void FireballPower::SetPossibleTargets(const std::vector<FreezeSource*>& targets) {
    _possibleTargets.clear();
    _possibleTargets.reserve(targets.size());
    // Null entries are harmless here: they become empty references, which GetClosestTargetInList
    // skips.
    for (FreezeSource* target : targets) _possibleTargets.emplace_back(target);
}

void FireballPower::AddPossibleTarget(FreezeSource* target) {
    _possibleTargets.emplace_back(target);
}

void FireballPower::RaycastSweep() {
    // Cleared before the early return, so an emptied target list can't leave last frame's sources
    // behind.
    _sweepTargetInFront.clear();
    if (_possibleTargets.empty()) return;
    const Engine::Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position() + Engine::Math::Up;
    glm::vec3 forward = transform.Forward();
    // Normalizing a zero vector would yield invalid numbers, so a fixed direction stands in.
    forward = glm::length(forward) > 0.0f ? glm::normalize(forward) : Engine::Math::Forward;
    // Whole degrees, as the sweep has always stepped: -22, -20, ... 20 for 45 degrees in 20 segments.
    const int first = static_cast<int>(-_sweepAngle / 2.0f);
    const int stop = static_cast<int>(_sweepAngle / 2.0f);
    // 45 / 20 is 2.25, cut to 2. The lower bound of 1 matters when there are more segments than
    // degrees: 45 / 60 would be cut to 0 and the loop would never end.
    const int step = std::max(1, static_cast<int>(_sweepAngle / static_cast<float>(_sweepSegments)));
    auto& physics = GetScene().Service<Engine::Physics>();
    for (int angle = first; angle < stop; angle += step) {
        const glm::quat turn = glm::angleAxis(static_cast<float>(angle) * Engine::Math::Deg2Rad, Engine::Math::Up);
        const glm::vec3 end = origin + Engine::Math::Up + (turn * forward) * _sweepDistance;
        Engine::RaycastHit hit;
        // The ice fields are trigger volumes: the casts must see triggers to find them.
        if (!physics.Linecast(origin, end, hit, Engine::PhysicsLayers::DefaultRaycastLayers, Engine::QueryTriggers::Collide))
            continue;
        if (!hit.collider) continue;
        FreezeSource* source = hit.collider->GetSceneObject().GetComponent<FreezeSource>();
        if (!source) continue;
        const Engine::Ref<FreezeSource> ref(source);
        // Sources nobody listed as targets are ignored even when hit. A wide source can be hit by
        // several casts and then appears several times, which doesn't change which one is closest.
        if (std::find(_possibleTargets.begin(), _possibleTargets.end(), ref) != _possibleTargets.end())
            _sweepTargetInFront.push_back(ref);
    }
}

FreezeSource* FireballPower::GetClosestTargetInList(const std::vector<Engine::Ref<FreezeSource>>& targets) const {
    const glm::vec3 from = GetTransform().Position();
    FreezeSource* closest = nullptr;
    float closestDistance = 0.0f;
    for (const Engine::Ref<FreezeSource>& ref : targets) {
        FreezeSource* source = ref.Get();
        if (!source) continue;
        if (const Player* player = source->GetSceneObject().GetComponent<Player>()) {
            const auto state = player->animState();
            // A source on a player counts only while he stands or runs, so shots aren't spent on
            // one who is down. Sources without a Player skip this test.
            if (state != Character::AnimState::Idle && state != Character::AnimState::Run) continue;
        }
        // A radius of 0 or less means the ice is already gone.
        if (source->Radius() <= 0.0f) continue;
        const float distance = glm::distance(from, source->GetTransform().Position());
        // On equal distances the later entry wins. The null test accepts the first usable source,
        // whatever its distance.
        if (!closest || distance <= closestDistance) {
            closest = source;
            closestDistance = distance;
        }
    }
    return closest;
}

FreezeSource* FireballPower::GetClosestTarget() const {
    // Being in front outranks being near: a source ahead at 30 units is chosen over one behind at
    // 5. The full list is used only when the sweep holds nothing usable.
    if (FreezeSource* inFront = GetClosestTargetInList(_sweepTargetInFront)) return inFront;
    return GetClosestTargetInList(_possibleTargets);
}

void FireballPower::OnSpecialPowerPressed() {
    // Checks and starts the cooldown itself instead of calling ActivatePower, so a shot neither
    // starts a duration nor raises OnPowerupActivated. Tick still counts the cooldown down.
    if (!PowerEnabled() || _powerupCooldown > 0.0f) return;
    _powerupCooldown = _powerupCooldownMax;
    const glm::vec3 position = GetTransform().Position();
    glm::vec3 direction = GetTransform().Forward();
    if (const FreezeSource* target = GetClosestTarget()) {
        const glm::vec3 toTarget = target->GetTransform().Position() - position;
        // A target at the player's own position gives no direction, and the shot keeps his
        // forward.
        if (glm::length(toTarget) > 0.0f) direction = glm::normalize(toTarget);
    }
    FireProjectile(position, direction);
}

void FireballPower::FireProjectile(const glm::vec3& position, const glm::vec3& direction) {
    Tandrel::PoolManager* pool = _fireballPool.Get();
    Fireball* fireball = pool ? pool->GetNextPooledObjectAsComponent<Fireball>() : nullptr;
    // No pool or no object from it means no shot and no sound, though the press has already
    // started the cooldown.
    if (!fireball) return;
    if (GameController* controller = GameController::Instance())
        if (Tandrel::AudioManager* audio = controller->AudioManager())
            (void)audio->Play(AssetPaths::Audio::SuperPowers::DiceMissleShootSFX, "SFX", false, 1.0f);
    fireball->Fire(position, direction);
    const Engine::Delegate<void(Fireball*)> onDeath(this, &FireballPower::SpawnFireballCollisionParticleSystem);
    // Pooled fireballs come back with their old handlers. Without the removal, a fireball on its
    // third flight would set off three explosions.
    fireball->OnDeath.RemoveAll(onDeath);
    fireball->OnDeath.Add(onDeath);
    // Activated last, so the fireball has its position, direction and handler before it becomes
    // live in the scene.
    fireball->GetSceneObject().SetActive(true);
}

void FireballPower::SpawnFireballCollisionParticleSystem(Fireball* projectile) {
    if (projectile) PooledEffect::PlayAt(_explosionPool.Get(), projectile->GetTransform().Position());
}

Field* FireballPower::GetField() const {
    return _field.Get();
}

void FireballPower::SetField(Field* field) {
    // Only CreatePools reads the field, so changing it later doesn't move pools that already
    // exist.
    _field = field;
}

Tandrel::PoolManager* FireballPower::FireballPool() const {
    return _fireballPool.Get();
}

Tandrel::PoolManager* FireballPower::ExplosionPool() const {
    return _explosionPool.Get();
}

// Runs after the frame's updates, so the sweep uses the player's final position and facing. A
// press handled earlier in a frame aims with the previous frame's sweep.
void FireballPower::OnLateUpdate() {
    RaycastSweep();
}

void FireballPower::OnDestroy() {
    // Pools this power made go with it; a mode's shared pools stay for its next power.
    if (_ownsPools) {
        // Owned pools may hang under the field and be gone before this power; the reference is
        // then empty and nothing is destroyed twice.
        if (Tandrel::PoolManager* pool = _fireballPool.Get()) GetScene().Destroy(pool->GetSceneObject());
        if (Tandrel::PoolManager* pool = _explosionPool.Get()) GetScene().Destroy(pool->GetSceneObject());
    }
    Superpower::OnDestroy();
}

} // namespace Zorvex::Project
