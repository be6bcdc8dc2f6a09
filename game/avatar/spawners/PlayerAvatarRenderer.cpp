#include "game/avatar/spawners/PlayerAvatarRenderer.h"

#include "engine/ui/ObjectRenderer3D.h"

namespace Zorvex::Project {

void PlayerAvatarRenderer::OnCreate() {}
void PlayerAvatarRenderer::OnEnable() {}
void PlayerAvatarRenderer::OnDisable() {}
void PlayerAvatarRenderer::Refresh() {}

} // namespace Zorvex::Project
