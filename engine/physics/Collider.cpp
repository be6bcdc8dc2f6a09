/*
 * Puts a collider into its scene's collision world on enable, takes it out on disable or
 * destruction, and records property changes as flags for the next fit to act on.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"

#include <bullet/btBulletCollisionCommon.h>  // completes the members

namespace Engine {

Collider::Collider() = default;
Collider::~Collider() { LeaveWorld(false); }

void Collider::LeaveWorld(bool tell) {
    if (_physics) _physics->Remove(*this, tell);
}

void Collider::SetTrigger(bool trigger) {
    if (_trigger == trigger) return;
    _trigger = trigger;
    // Outside the world nothing is pending: entering it reads the flag afresh.
    if (_physics) _refilter = true;
}

void Collider::SetCenter(const glm::vec3& center) {
    if (_center == center) return;
    _center = center;
    _shapeDirty = true;  // refits the placement as well
}

void Collider::OnEnable() { GetScene().Service<Physics>().Add(*this); }

void Collider::OnDisable() { LeaveWorld(); }

} // namespace Engine
