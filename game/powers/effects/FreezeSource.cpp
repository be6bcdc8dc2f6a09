#include "game/powers/effects/FreezeSource.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

namespace Zorvex::Project {

void FreezeSource::Init() {}
void FreezeSource::AddCollider() {}
void FreezeSource::SetRadius(float radius) { _radius = radius; }
void FreezeSource::SetMaxRadius(float maxRadius) { _maxRadius = maxRadius; }
void FreezeSource::TakeDamage(float damage) { SetRadius(_radius - _maxRadius * damage); }
void FreezeSource::SetPlayersAffectedBySlowdown(const std::vector<Player*>& players) { (void)players; }
void FreezeSource::Reset() {}
Engine::SceneObject* FreezeSource::FreezeIndicator() const { return _freezeIndicator.Get(); }
Engine::SphereCollider* FreezeSource::Collider() const { return _collider.Get(); }
void FreezeSource::OnUpdate() {}
void FreezeSource::UpdateVisuals() {}
void FreezeSource::HandleSlowdown() {}
void FreezeSource::HandleRegenerate() {}
void FreezeSource::DrawSpinAngle() {}

} // namespace Zorvex::Project
