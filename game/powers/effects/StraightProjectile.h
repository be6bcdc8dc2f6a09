#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerReceiver.h"

#include <glm/vec3.hpp>

namespace Engine {
class TrailRenderer;
}

namespace Zorvex::Project {

// A pooled shot that flies in a straight line at its speed for its lifetime, looking along its
// flight (yaw only), and goes back to its pool when it dies: at the end of its life or when a
// subclass's trigger handling ends it. Each shot starts with its trail emptied, so a reused copy
// never draws a streak from where it last died.
class StraightProjectile : public Engine::Component, public Engine::ITriggerReceiver {
public:
    void Fire(const glm::vec3& position, const glm::vec3& direction);
    // Only while active: the subclass's death (its event), then inactive, back in the pool.
    void Die();

    // Template values.
    void SetVelocity(float velocity) { _velocity = velocity; }
    void SetLifetimeSeconds(float seconds) { _lifetimeSeconds = seconds; }
    void SetTrailRenderer(Engine::TrailRenderer* trail);

    float Velocity() const { return _velocity; }
    float LifetimeSeconds() const { return _lifetimeSeconds; }
    float LifetimeSecondsRemaining() const { return _lifetimeSecondsRemaining; }
    // In flight: fired and neither dead nor out of life.
    bool IsFlying() const;
    const glm::vec3& StartPosition() const { return _startPosition; }
    const glm::vec3& Direction() const { return _direction; }
    Engine::TrailRenderer* Trail() const;

    void OnUpdate() override;

protected:
    StraightProjectile() = default;

    // A new shot is on its way (after the start pose is set).
    virtual void OnFired() {}
    // Raised by Die before the shot goes inactive; the subclass tells its listeners here.
    virtual void OnDied() = 0;

private:
    float _velocity = 40.0f;
    float _lifetimeSeconds = 2.0f;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
    float _lifetimeSecondsRemaining = 0.0f;
};

} // namespace Zorvex::Project
