#include "game/powers/FlightPower.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TrailRenderer.h"

namespace Zorvex::Project {

FlightPower::FlightPower() = default;
FlightPower::~FlightPower() = default;

void FlightPower::Init() {}
void FlightPower::SetupTrail() {}
void FlightPower::OnSpecialPowerPressed() {}
void FlightPower::EnableFlight() {}
void FlightPower::DisableFlight() {}
void FlightPower::EnableFlightOnTarget() {}
void FlightPower::DeactivatePower() {}
void FlightPower::MovementChangeFinished() {}
void FlightPower::CustomUpdate() {}
void FlightPower::UpdateEffects() {}
void FlightPower::ControlTargetMovement() {}
void FlightPower::HitBarrier() {}
void FlightPower::BoundaryHit(const FieldBoundary& boundary, FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos) {
    (void)boundary;
    (void)edge;
    (void)barrierPos;
}
void FlightPower::BoundaryHit(FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos) {
    (void)edge;
    (void)barrierPos;
}
bool FlightPower::IsRestricted(MovementDirection direction) const {
    (void)direction;
    return false;
}
FlightPower::MovementDirection FlightPower::RestrictedDirection() const { return MovementDirection::None; }
glm::vec3 FlightPower::RestrictInput(glm::vec3 input) const { return input; }
Player* FlightPower::TargetPlayer() const { return nullptr; }
Engine::AudioSource* FlightPower::Sound() const { return _audioSFX.Get(); }
void FlightPower::OnDestroy() { Superpower::OnDestroy(); }
void FlightPower::SetRestriction(Engine::ObjectId boundary, FieldBoundary::BoundaryType edge, const glm::vec3& barrierPos) {
    (void)boundary;
    (void)edge;
    (void)barrierPos;
}

} // namespace Zorvex::Project

namespace Zorvex::Project {

Engine::SceneObject* FlightPower::Effect() const { return _effect.Get(); }
void FlightPower::CancelAltitudeTweens() {}
void FlightPower::Ground() {}

} // namespace Zorvex::Project
