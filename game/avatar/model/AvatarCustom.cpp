#include "game/avatar/model/AvatarCustom.h"

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"

#include <fmt/format.h>

namespace Zorvex::Project {

int AvatarCustom::LayerNamed(std::string_view) { return AVATAR_CREATOR_LAYER_INDEX; }

std::string AvatarCustom::CostumePath(std::string_view costume) { return fmt::format(fmt::runtime(CostumePathFormat), costume); }

Engine::Animator* AvatarCustom::AvatarAnimator() const { return _animator.Get(); }
AvatarAnimatorEvents* AvatarCustom::AnimatorEvents() const { return _animatorEvents.Get(); }
Engine::Renderer* AvatarCustom::SkinRenderer() const { return _skinRenderer.Get(); }
Engine::Renderer* AvatarCustom::HairRenderer() const { return _hairRenderer.Get(); }
Engine::Renderer* AvatarCustom::OutfitRenderer() const { return _outfitRenderer.Get(); }
Engine::Renderer* AvatarCustom::FaceRenderer() const { return _faceRenderer.Get(); }

void AvatarCustom::SetCostume(std::string_view costume) { _costume = costume; }
void AvatarCustom::Rebuild(std::string_view pLayer) { RebuildOnLayer(LayerNamed(pLayer)); }
void AvatarCustom::RebuildOnLayer(int) {}
void AvatarCustom::SetTeam(std::string_view) {}
void AvatarCustom::SetHairColor(const Engine::Color& hairColor) { _hairColor = hairColor; }
void AvatarCustom::SetSkinTone(const Engine::Color& skinTone) { _skinTone = skinTone; }
void AvatarCustom::SetExpression(int32_t idx) { _expressionIdx = idx; }
glm::vec2 AvatarCustom::CalculateOffset(int32_t, int32_t, float) { return {}; }
bool AvatarCustom::CheckForColorOnColor(std::string_view) const { return false; }
void AvatarCustom::PlayAnimation(UserDefines::AvatarAnimation, int32_t) {}
void AvatarCustom::SetPose(float, int32_t) {}
void AvatarCustom::AddAnimationCompleteEvents() {}

} // namespace Zorvex::Project
