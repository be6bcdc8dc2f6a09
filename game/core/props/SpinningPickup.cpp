/*
 * Turns a pickup each frame while its spin is on, and deactivates it once the subclass's Collect
 * accepts a body that entered.
 */
#include "game/core/props/SpinningPickup.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Zorvex::Project {

void SpinningPickup::Die() {
    if (GetSceneObject().IsActiveSelf()) GetSceneObject().SetActive(false);
}

void SpinningPickup::OnUpdate() {
    if (!_spinning || _spinDegrees == 0.0f) return;
    // PerFrame leaves out the delta time, so its speed follows the frame rate.
    const float degrees = _spinStep == SpinStep::PerSecond ? _spinDegrees * Engine::Time::DeltaTime() : _spinDegrees;
    GetTransform().Rotate(Engine::Math::Up, degrees, Engine::Space::Self);
}

void SpinningPickup::OnTriggerEnter(Engine::Collider& other) {
    // A pickup already taken this step (two bodies entering together) is taken once.
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    // Collect runs first, while the pickup is still active.
    if (Collect(other)) Die();
}

} // namespace Zorvex::Project
