/*
 * Runs a timed charge that lets the power button shoot pooled fireballs at the nearest frozen
 * teammate. Init builds two pools, one of fireballs and one of bursts. Activate starts a charge,
 * Tick counts it down, and Deactivate ends it. A press during the charge picks a target from the
 * list and launches a fireball, whose OnDeath event leads back here to play a burst where it
 * ended. PickedUp only readies the button and raises its event, so the charge itself needs its own
 * call to Activate.
 */
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballPower.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/AudioManager.h"
#include "framework/PoolManager.h"
#include "game/core/field/Field.h"
#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/PowerPools.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/effects/PooledEffect.h"
#include "game/shell/GameController.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammate.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireball.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Zorvex::Project {

FrozenTeammateFireballPower::FrozenTeammateFireballPower() = default;
FrozenTeammateFireballPower::~FrozenTeammateFireballPower() = default;

Field* FrozenTeammateFireballPower::GetField() const { return _field.Get(); }
void FrozenTeammateFireballPower::SetField(Field* field) { _field = field; }
Tandrel::PoolManager* FrozenTeammateFireballPower::FireballPool() const { return _fireballPool.Get(); }
Tandrel::PoolManager* FrozenTeammateFireballPower::ExplosionPool() const { return _explosionPool.Get(); }

// The field has to be set before this runs, because CreatePools reads it once for the pools'
// parent. Ending with Deactivate starts the power off and empty, and it raises
// OnFireballPowerDeactivated although no charge has run.
void FrozenTeammateFireballPower::Init() {
    Superpower::Init();
    _powerupCooldownMax = FIRE_COOLDOWN;
    CreatePools();
    // Unsubscribing first keeps a repeated Init from stacking a second subscription to the
    // controls.
    UnsubscribeControls();
    SubscribeControls();
    if (!GetSceneObject().GetComponent<Player>()) SetEnabled(false);
    Deactivate();
}

void FrozenTeammateFireballPower::CreatePools() {
    // A second call stops here, which also keeps the burst handler from being added twice to the
    // same fireballs.
    if (_fireballPool) return;
    Field* field = _field.Get();
    Engine::Transform* parent = field ? &field->GetTransform() : nullptr;
    using Powers = AssetPaths::Game::SuperPowers;
    _fireballPool = PowerPools::Make(GetScene(), parent, FIREBALL_POOL, Powers::FrozenTeammateFireballFX, POOL_SIZE,
                                     "FrozenTeammateFireballPower");
    _explosionPool = PowerPools::Make(GetScene(), parent, EXPLOSION_POOL, Powers::FrozenTeammateFireballExplosionFX,
                                      POOL_SIZE, "FrozenTeammateFireballPower");
    // Each fireball shows its burst wherever it ends, wired once for all its shots.
    if (Tandrel::PoolManager* pool = _fireballPool.Get())
        for (const Engine::Ref<Engine::SceneObject>& copy : pool->Objects())
            if (auto* fireball = copy ? copy->GetComponent<FrozenTeammateFireball>() : nullptr)
                fireball->OnDeath.Add({this, &FrozenTeammateFireballPower::SpawnFireballCollisionParticleSystem});
}

void FrozenTeammateFireballPower::Tick() {
    // While the power is disabled the countdown below is skipped, so a charge switched off through
    // SetPowerEnable keeps its remaining seconds.
    Superpower::Tick();
    if (!PowerEnabled()) return;
    _internalPowerActiveTimer -= Engine::Time::DeltaTime();
    if (_internalPowerActiveTimer <= 0.0f) Deactivate();
    // The fill is set after a possible Deactivate, so the tick that ends the charge also draws the
    // button empty.
    if (SpecialPowerButton* button = PowerButton.Get()) button->SetFill(FillAmount());
}

float FrozenTeammateFireballPower::FillAmount() const {
    // With 4 s left this gives 0.4; the clamp covers a timer that the last frame took below zero.
    return std::clamp(_internalPowerActiveTimer / FIREBALL_ACTIVE_TIMER, 0.0f, 1.0f);
}

void FrozenTeammateFireballPower::PickedUp() {
    if (SpecialPowerButton* button = PowerButton.Get()) button->SetButtonState(SpecialPowerButton::ButtonState::Enabled, false);
    OnFireballPowerPickedup.Raise();
}

// The timer is set, not added to: a pickup with 3 s left brings the charge back to 10 s, not 13.
// The event goes out first, so its listeners still see the previous enabled state and time left.
void FrozenTeammateFireballPower::Activate(FrozenTeammateFireballPowerPickUp* /*powerUp*/) {
    OnFireballPowerActivated.Raise();
    SetPowerEnabled(true);
    _internalPowerActiveTimer = FIREBALL_ACTIVE_TIMER;
}

// Raises its event on every call, even when the power is already off, and before the state
// changes.
void FrozenTeammateFireballPower::Deactivate() {
    OnFireballPowerDeactivated.Raise();
    SetPowerEnabled(false);
    _internalPowerActiveTimer = 0.0f;
}

// Replaces the whole list. Freed teammates may stay in it, since the search skips them by state.
void FrozenTeammateFireballPower::SetPossibleTargets(const std::vector<FrozenTeammate*>& targets) {
    _possibleTargets.clear();
    _possibleTargets.reserve(targets.size());
    for (FrozenTeammate* target : targets) _possibleTargets.emplace_back(target);
}

void FrozenTeammateFireballPower::AddPossibleTarget(FrozenTeammate* target) { _possibleTargets.emplace_back(target); }

// Has no range limit of its own; the caller checks the distance. Returns null when no listed
// teammate qualifies.
FrozenTeammate* FrozenTeammateFireballPower::GetClosestTargetInList(const std::vector<Engine::Ref<FrozenTeammate>>& targets) const {
    const glm::vec3 from = GetTransform().Position();
    FrozenTeammate* closest = nullptr;
    float closestDistance = 0.0f;
    for (const Engine::Ref<FrozenTeammate>& ref : targets) {
        FrozenTeammate* teammate = ref.Get();
        if (!teammate || !teammate->GetSceneObject().IsActiveInHierarchy()) continue;
        if (teammate->TeammateFreezeState == FrozenTeammate::FreezeState::Free) continue;
        const float distance = glm::distance(from, teammate->GetTransform().Position());
        // The first candidate is taken whatever its distance, so the starting closestDistance of 0
        // is never compared.
        if (!closest || distance <= closestDistance) {
            closest = teammate;
            closestDistance = distance;
        }
    }
    return closest;
}

void FrozenTeammateFireballPower::OnSpecialPowerPressed() {
    if (!PowerEnabled() || _powerupCooldown > 0.0f) return;
    // The cooldown starts before the shot, so a press that finds no fireball in the pool still
    // uses it up.
    _powerupCooldown = FIRE_COOLDOWN;
    const glm::vec3 position = GetTransform().Position();
    glm::vec3 direction = GetTransform().Forward();
    if (const FrozenTeammate* target = GetClosestTargetInList(_possibleTargets)) {
        const glm::vec3 toTarget = target->GetTransform().Position() - position;
        const float distance = glm::length(toTarget);
        // If the nearest teammate is beyond 20 units, so are all the others, and the shot keeps
        // the forward direction. The test above zero prevents a division by zero when both stand
        // at the same point. An offset of (6, 0, 8) has length 10 and gives the direction (0.6, 0,
        // 0.8).
        if (distance > 0.0f && distance <= MAX_FIREBALL_TARGET_DISTANCE) direction = toTarget / distance;
    }
    FireProjectile(position, direction);
}

void FrozenTeammateFireballPower::FireProjectile(const glm::vec3& position, const glm::vec3& direction) {
    Tandrel::PoolManager* pool = _fireballPool.Get();
    auto* fireball = pool ? pool->GetNextPooledObjectAsComponent<FrozenTeammateFireball>() : nullptr;
    // Without a fireball there is no sound either.
    if (!fireball) return;
    if (GameController* root = GameController::Instance())
        if (Tandrel::AudioManager* audio = root->AudioManager())
            (void)audio->Play(AssetPaths::Audio::SuperPowers::DiceMissleShootSFX, "SFX", false, 1.0f);
    // Fire comes before activation, so the fireball already has its start and direction when its
    // object becomes active.
    fireball->Fire(position, direction);
    fireball->GetSceneObject().SetActive(true);
}

void FrozenTeammateFireballPower::SpawnFireballCollisionParticleSystem(FrozenTeammateFireball* projectile) {
    if (projectile) PooledEffect::PlayAt(_explosionPool.Get(), projectile->GetTransform().Position());
}

// The pools hang under the field or under no parent, not under this object, so they have to be
// destroyed explicitly.
void FrozenTeammateFireballPower::OnDestroy() {
    if (Tandrel::PoolManager* pool = _fireballPool.Get()) GetScene().Destroy(pool->GetSceneObject());
    if (Tandrel::PoolManager* pool = _explosionPool.Get()) GetScene().Destroy(pool->GetSceneObject());
    Superpower::OnDestroy();
}

} // namespace Zorvex::Project
