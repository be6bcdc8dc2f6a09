#include "game/powers/StealthPower.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Zorvex::Project {

StealthPower::StealthPower() = default;
StealthPower::~StealthPower() = default;

void StealthPower::Init() {}
void StealthPower::SetupStealthShader() {}
void StealthPower::OnSpecialPowerPressed() {}
void StealthPower::ActivateStealth() {}
void StealthPower::CustomUpdate() {}
Engine::Routine StealthPower::StartWarningFlash() { co_return; }
void StealthPower::SwitchMaterialsOnTarget(bool isGhostMode) { (void)isGhostMode; }
void StealthPower::DeactivatePower() {}
Player* StealthPower::Target() const { return nullptr; }
Engine::SkinnedMeshRenderer* StealthPower::BodyRenderer() const { return _renderer.Get(); }
Engine::SceneObject* StealthPower::Effect() const { return _FX.Get(); }
void StealthPower::OnCreate() {}
void StealthPower::OnStart() {}
void StealthPower::OnDestroy() { Superpower::OnDestroy(); }
void StealthPower::MakeEffect() {}

} // namespace Zorvex::Project
