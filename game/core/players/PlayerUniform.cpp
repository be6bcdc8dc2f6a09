#include "game/core/players/PlayerUniform.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Zorvex::Project {

void PlayerUniform::SetRenderer(Engine::SkinnedMeshRenderer* renderer) { _renderer = renderer; }
Engine::SkinnedMeshRenderer* PlayerUniform::Renderer() const { return _renderer.Get(); }

void PlayerUniform::OnStart() { Refresh(); }

void PlayerUniform::Refresh() {}

} // namespace Zorvex::Project
