#include "game/powers/SpeedBoost.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace Zorvex::Project {

SpeedBoost::SpeedBoost() = default;
SpeedBoost::~SpeedBoost() = default;

void SpeedBoost::Init() {}
void SpeedBoost::CustomUpdate() {}
void SpeedBoost::DeactivatePower() {}
void SpeedBoost::OnSpecialPowerPressed() {}
void SpeedBoost::SetupTrailRenderer() {}
void SpeedBoost::UpdateEffects() {}
void SpeedBoost::HandlePower() {}
void SpeedBoost::OnDestroy() { Superpower::OnDestroy(); }
Player* SpeedBoost::GetPlayer() const { return nullptr; }
Engine::TrailRenderer* SpeedBoost::Trail() const { return _trailRenderer.Get(); }
Engine::ParticleSystem* SpeedBoost::Particles() const { return _particleSystem.Get(); }

} // namespace Zorvex::Project
