#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerReceiver.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class TrailRenderer;
}

namespace Zorvex::Project {

class FreezeSource;

// The projectile of the fireball power: flies straight for its lifetime, melts the first ice source
// it touches and knocks down a defender whose ice is gone. Pooled: Die hands it back inactive.
class Fireball : public Engine::Component, public Engine::ITriggerReceiver {
public:
    Engine::Event<void(Fireball*)> OnDeath;

    void Fire(const glm::vec3& position, const glm::vec3& direction);
    void Die();

    // Template values.
    void SetVelocity(float velocity) { _velocity = velocity; }
    void SetLifetimeSeconds(float seconds) { _lifetimeSeconds = seconds; }
    void SetTrailRenderer(Engine::TrailRenderer* trail);
    void SetKnockdownPlayer(bool knockdown) { _knockdownPlayer = knockdown; }

    float Velocity() const { return _velocity; }
    float LifetimeSeconds() const { return _lifetimeSeconds; }
    float LifetimeSecondsRemaining() const { return _lifetimeSecondsRemaining; }
    float Damage() const { return _damage; }
    const glm::vec3& StartPosition() const { return _startPosition; }
    const glm::vec3& Direction() const { return _direction; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void Hit(Engine::Collider& other);

    float _velocity = 40.0f;
    float _lifetimeSeconds = 2.0f;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    glm::vec3 _startPosition{0.0f};
    glm::vec3 _direction{0.0f, 0.0f, 1.0f};
    float _lifetimeSecondsRemaining = 0.0f;
    bool _knockdownPlayer = true;
    float _damage = 0.275f;
    // The sources this flight has struck: a contact counts once, not at every fixed step it lasts
    // (a fireball that flies on through a downed defender stays in contact). Reserved once.
    std::vector<Engine::Ref<FreezeSource>> _struck;
};

} // namespace Zorvex::Project
