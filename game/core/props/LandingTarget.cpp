#include "game/core/props/LandingTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Zorvex::Project {

void LandingTarget::SetMeshRenderer(Engine::MeshRenderer* renderer) { _meshRenderer = renderer; }
void LandingTarget::Initialize(Size size) { _size = size; }
int LandingTarget::GetPointValue() const { return 0; }
void LandingTarget::StartMovement(const glm::vec3& /*targetPoint*/, float /*duration*/) {}
void LandingTarget::StopMovement() {}
void LandingTarget::SetColor(const Engine::Color& /*color*/) {}
void LandingTarget::OnStart() {}
Engine::Routine LandingTarget::MoveToTarget(glm::vec3 /*targetPoint*/, float /*duration*/) { co_return; }
Engine::SpriteRenderer* LandingTarget::Sprite() { return _spriteRenderer.Get(); }

} // namespace Zorvex::Project
