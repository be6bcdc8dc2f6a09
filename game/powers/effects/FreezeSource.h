#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class SceneObject;
class SphereCollider;
}

namespace Zorvex::Project {

class Player;

// An ice field carried by a defender or an ice obstacle: a radius that fireballs shrink and that
// regrows while allowed, a spinning ground indicator, and a slow-down of the listed players who come
// within half the radius.
class FreezeSource : public Engine::Component {
public:
    static constexpr float DISTANCE_SCALAR = 0.5f;
    static constexpr float PARTICLE_LIFE_SCALAR = 0.38f;
    static constexpr float ROTATION_RATE = 0.1f;
    // What a listed player's speed is multiplied by inside the ice.
    static constexpr float SLOWDOWN_MODIFIER = 0.7f;

    void Init();
    void AddCollider();

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float MaxRadius() const { return _maxRadius; }
    void SetMaxRadius(float maxRadius);
    bool IsObstacle() const { return _isObstacle; }
    void SetIsObstacle(bool obstacle) { _isObstacle = obstacle; }
    bool CanRegenerate() const { return _canRegenerate; }
    float CollisionRadius() const { return _collisionRadius; }
    float ZRotation() const { return _newZRotation; }

    void TakeDamage(float damage);
    void SetPlayersAffectedBySlowdown(const std::vector<Player*>& players);
    const std::vector<Engine::Ref<Player>>& PlayersAffectedBySlowdown() const { return _slowdownPlayers; }
    void StartRegenerating() { _canRegenerate = true; }
    void StopRegenerating() { _canRegenerate = false; }
    void Reset();

    Engine::SceneObject* FreezeIndicator() const;
    Engine::SphereCollider* Collider() const;

    void OnUpdate() override;
    // The indicator and the collider the ice put on its object go with it.
    void OnDestroy() override;

private:
    void UpdateVisuals();
    void HandleSlowdown();
    void HandleRegenerate();
    void DrawSpinAngle();

    bool _isObstacle = false;
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::SceneObject> _freezeIndicator;
    float _radius = 0.0f;
    std::vector<Engine::Ref<Player>> _slowdownPlayers;
    float _maxRadius = 12.0f;
    float _regenerateRate = 2.0f;
    float _newZRotation = 0.0f;
    bool _canRegenerate = true;
    Engine::Ref<Engine::SphereCollider> _collider;
    bool _colliderAdded = false;
    float _collisionRadius = 2.0f;
};

} // namespace Zorvex::Project
