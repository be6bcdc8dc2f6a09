/*
 * Runs the ice field from setup to teardown. Init hangs the indicator and trigger on the object;
 * each update then spins the indicator, slows the listed players in reach and regrows the radius.
 * Damage, regrowth and resets all go through SetRadius, which clamps the value and resizes
 * indicator and particles with it, so _radius should not be written anywhere else.
 */
#include "game/powers/effects/FreezeSource.h"

#include "game/core/players/Player.h"
#include "game/data/constants/AssetPaths.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Zorvex::Project {

namespace {
// The spin angles of ice sources; a stream of their own keeps the other draws of a seeded run put.
constexpr std::string_view RANDOM_STREAM = "FreezeSource";
}

void FreezeSource::Init() {
    // The indicator is made once; a later Init goes straight on to the collider, angle and radius.
    // If the template cannot be loaded, both refs stay empty and the ice works without visuals.
    if (!_freezeIndicator) {
        if (const auto indicator = Engine::Resources::Load<Engine::Template>(AssetPaths::Game::SuperPowers::FreezeSource)) {
            Engine::SceneObject* instance = GetScene().Instantiate(indicator, &GetTransform());
            if (instance) {
                instance->GetTransform().SetLocalPosition(glm::vec3(0.0f));
                _freezeIndicator = instance;
                _particles = instance->GetComponentInChildren<Engine::ParticleSystem>(true);
            }
        }
    }
    AddCollider();
    _canRegenerate = true;
    DrawSpinAngle();
    SetRadius(_maxRadius);
}

void FreezeSource::AddCollider() {
    // A collider already on the object is reused, so repeated calls leave one; _colliderAdded
    // marks one added here, which OnDestroy may then remove.
    auto* collider = GetSceneObject().GetComponent<Engine::SphereCollider>();
    if (!collider) {
        collider = GetSceneObject().AddComponent<Engine::SphereCollider>();
        _colliderAdded = true;
    }
    collider->SetTrigger(true);
    collider->SetRadius(_collisionRadius);
    _collider = collider;
}

void FreezeSource::SetRadius(float radius) {
    // _maxRadius must not be negative, as std::clamp needs its bounds in order.
    _radius = std::clamp(radius, 0.0f, _maxRadius);
    if (Engine::SceneObject* indicator = _freezeIndicator.Get()) indicator->GetTransform().SetLocalScale({_radius, _radius, 1.0f});
    if (Engine::ParticleSystem* particles = _particles.Get())
        particles->uniformScale = _maxRadius > 0.0f ? _radius / _maxRadius : 0.0f;
}

void FreezeSource::SetMaxRadius(float maxRadius) {
    // The maximum goes first because SetRadius clamps against it; the ice is left full.
    _maxRadius = maxRadius;
    SetRadius(maxRadius);
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->startLifetime = maxRadius * PARTICLE_LIFE_SCALAR;
}

void FreezeSource::TakeDamage(float damage) {
    // Damage is a share of the maximum, not of what is left: at 12, a hit of 0.25 takes 3 off, and
    // the clamp stops at 0.
    SetRadius(_radius - _maxRadius * damage);
}

void FreezeSource::SetPlayersAffectedBySlowdown(const std::vector<Player*>& players) {
    _slowdownPlayers.clear();
    for (Player* player : players) _slowdownPlayers.emplace_back(player);
}

void FreezeSource::Reset() {
    _canRegenerate = true;
    DrawSpinAngle();
    SetRadius(_maxRadius);
}

Engine::SceneObject* FreezeSource::FreezeIndicator() const {
    return _freezeIndicator.Get();
}

Engine::SphereCollider* FreezeSource::Collider() const {
    return _collider.Get();
}

void FreezeSource::OnUpdate() {
    UpdateVisuals();
    HandleSlowdown();
    HandleRegenerate();
}

void FreezeSource::OnDestroy() {
    if (Engine::SceneObject* indicator = _freezeIndicator.Get()) GetScene().Destroy(indicator);
    if (Engine::SphereCollider* collider = _collider.Get(); collider && _colliderAdded) GetScene().Destroy(*collider);
}

void FreezeSource::UpdateVisuals() {
    Engine::SceneObject* indicator = _freezeIndicator.Get();
    if (!indicator) return;
    _newZRotation += ROTATION_RATE;
    indicator->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, _newZRotation});
}

void FreezeSource::HandleSlowdown() {
    const glm::vec3 centre = GetTransform().Position();
    // A radius of 12 slows players up to 6 units away, the same edge the indicator's half-unit
    // disc shows when scaled by 12.
    const float reach = _radius * DISTANCE_SCALAR;
    for (const Engine::Ref<Player>& ref : _slowdownPlayers) {
        Player* player = ref.Get();
        if (!player) continue;
        if (glm::distance(player->GetTransform().Position(), centre) <= reach) player->SetSpeedModifier(SLOWDOWN_MODIFIER);
    }
}

void FreezeSource::HandleRegenerate() {
    // At 2 units a second, ice shot down from 12 to 0 is full again after 6 seconds; the clamp
    // cuts the last step's overshoot.
    if (_canRegenerate && _radius < _maxRadius) SetRadius(_radius + _regenerateRate * Engine::Time::DeltaTime());
}

void FreezeSource::DrawSpinAngle() {
    _newZRotation = Engine::Random::Stream(RANDOM_STREAM).Range(0.0f, 180.0f);
}

} // namespace Zorvex::Project
