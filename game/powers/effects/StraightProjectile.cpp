/*
 * Moves a shot along a fixed direction and counts down its life. Fire resets trail, pose and
 * lifetime before calling OnFired. OnUpdate then steps the shot until its time runs out, when Die
 * tells the subclass through OnDied and deactivates the object.
 */
#include "game/powers/effects/StraightProjectile.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"

#include <cmath>

namespace Zorvex::Project {

void StraightProjectile::SetTrailRenderer(Engine::TrailRenderer* trail) { _trailRenderer = trail; }

Engine::TrailRenderer* StraightProjectile::Trail() const { return _trailRenderer.Get(); }

bool StraightProjectile::IsFlying() const {
    return _lifetimeSecondsRemaining > 0.0f && GetSceneObject().IsActiveInHierarchy();
}

void StraightProjectile::Fire(const glm::vec3& position, const glm::vec3& direction) {
    if (Engine::TrailRenderer* trail = _trailRenderer.Get()) trail->Clear();
    _startPosition = position;
    _direction = direction;
    _lifetimeSecondsRemaining = _lifetimeSeconds;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(position);
    // A direction of (1, 0, 0) gives a yaw of 90 degrees; a purely vertical one has no yaw, so the
    // old rotation stays.
    if (direction.x != 0.0f || direction.z != 0.0f)
        transform.SetEulerAngles({0.0f, std::atan2(direction.x, direction.z) * Engine::Math::Rad2Deg, 0.0f});
    OnFired();
}

void StraightProjectile::Die() {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    OnDied();
    GetSceneObject().SetActive(false);
}

void StraightProjectile::OnUpdate() {
    if (_lifetimeSecondsRemaining <= 0.0f) return;
    const float dt = Engine::Time::DeltaTime();
    _lifetimeSecondsRemaining -= dt;
    if (_lifetimeSecondsRemaining <= 0.0f) {
        // Zeroed before Die, so IsFlying is already false inside OnDied.
        _lifetimeSecondsRemaining = 0.0f;
        Die();
        return;
    }
    Engine::Transform& transform = GetTransform();
    // The direction is used as given, so its length scales the speed.
    transform.SetPosition(transform.Position() + _direction * _velocity * dt);
}

} // namespace Zorvex::Project
