#include "game/avatar/spawners/CostumePreviewButton.h"

#include "engine/ui/ObjectRenderer3D.h"

namespace Zorvex::Project {

Engine::ObjectRenderer3D* CostumePreviewButton::Object3D() { return _uiRenderer.Get(); }
AvatarCustom* CostumePreviewButton::GetCustomAvatar() { return nullptr; }
void CostumePreviewButton::SetCostume(const std::string& costume) { _costume = costume; }
void CostumePreviewButton::UpdateAvatar() {}
void CostumePreviewButton::SetExpression(int32_t) {}
void CostumePreviewButton::ForceUpdate() {}
void CostumePreviewButton::ForceRefreshComponent() {}
void CostumePreviewButton::OnCostumeButtonSelected() { OnCostumeButtonCallback.Raise(*this); }
void CostumePreviewButton::OnEnable() {}
void CostumePreviewButton::OnDisable() {}

} // namespace Zorvex::Project
