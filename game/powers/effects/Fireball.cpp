#include "game/powers/effects/Fireball.h"

#include "game/powers/effects/FreezeSource.h"

#include "engine/render/TrailRenderer.h"

namespace Zorvex::Project {

void Fireball::SetTrailRenderer(Engine::TrailRenderer* trail) { _trailRenderer = trail; }
void Fireball::OnCreate() {}
void Fireball::Fire(const glm::vec3& position, const glm::vec3& direction) {
    _startPosition = position;
    _direction = direction;
    _lifetimeSecondsRemaining = _lifetimeSeconds;
}
void Fireball::Die() {}
void Fireball::OnUpdate() {}
void Fireball::OnTriggerEnter(Engine::Collider& other) { Hit(other); }
void Fireball::OnTriggerStay(Engine::Collider& other) { Hit(other); }
void Fireball::OnTriggerExit(Engine::Collider& other) { (void)other; }
void Fireball::Hit(Engine::Collider& other) { (void)other; }

} // namespace Zorvex::Project
