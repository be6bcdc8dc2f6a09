#include "game/avatar/spawners/CustomAvatarRender.h"

#include "engine/ui/ObjectRenderer3D.h"

namespace Zorvex::Project {

AvatarCustom* CustomAvatarRender::GetCustomAvatar() { return nullptr; }
void CustomAvatarRender::Initialize(int32_t, int32_t, int32_t, const std::string&, UserDefines::Gender) {}
void CustomAvatarRender::SetCostume(int32_t) {}
void CustomAvatarRender::SetCostume(std::string_view) {}
void CustomAvatarRender::Randomize() {}
void CustomAvatarRender::SetExpression(int32_t expression) { _expression = expression; }
void CustomAvatarRender::SetHairColor(std::string_view) {}
void CustomAvatarRender::SetSkinTone(std::string_view) {}
Engine::Color CustomAvatarRender::HexToRGB(std::string_view, const Engine::Color& fallback) { return fallback; }
void CustomAvatarRender::SetUpdateConstantly(bool constantly) { _updateConstantly = constantly; }
void CustomAvatarRender::SetupTargetRotation(const glm::vec3&) {}
void CustomAvatarRender::SetupTargetOffset(const glm::vec2&) {}
void CustomAvatarRender::UpdateAvatar() {}
void CustomAvatarRender::ForceUpdate() {}
void CustomAvatarRender::ImageRendered() {}
Engine::ObjectRenderer3D* CustomAvatarRender::UIRenderer() const { return _uiRenderer.Get(); }
void CustomAvatarRender::OnEnable() {}
void CustomAvatarRender::OnDisable() {}
Engine::ObjectRenderer3D* CustomAvatarRender::FindRenderer() { return nullptr; }

} // namespace Zorvex::Project
