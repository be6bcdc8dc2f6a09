#include "game/powers/FieldBoundary.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/powers/FlightPower.h"

namespace Zorvex::Project {

namespace {

// The flight power on the collider's parent, none when it has no parent or no power.
FlightPower* FlyerOf(const Engine::Collider& collider) {
    const Engine::Transform* parent = collider.GetTransform().Parent();
    return parent ? parent->GetSceneObject().GetComponent<FlightPower>() : nullptr;
}

} // namespace

void FieldBoundary::OnTriggerEnter(Engine::Collider& other) {
    if (FlightPower* flyer = FlyerOf(other)) flyer->BoundaryHit(*this, edge, GetTransform().Position());
}

void FieldBoundary::OnTriggerExit(Engine::Collider& other) {
    if (FlightPower* flyer = FlyerOf(other)) flyer->BoundaryHit(*this, BoundaryType::None, GetTransform().Position());
}

} // namespace Zorvex::Project
