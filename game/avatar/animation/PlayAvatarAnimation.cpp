#include "game/avatar/animation/PlayAvatarAnimation.h"

namespace Zorvex::Project {

void PlayAvatarAnimation::SetAvatarCustom(AvatarCustom* /*avatarCustom*/, bool /*dontAutoPlay*/) {}

void PlayAvatarAnimation::ChangeScreenAnimData(std::shared_ptr<const ScreenAnimationData> newData) {
    if (newData) _screenAnimationData = std::move(newData);
}

std::string PlayAvatarAnimation::PlayNextAnimation() { return std::string(ERROR_RESULT); }

void PlayAvatarAnimation::PlayAnimation(UserDefines::AvatarAnimation /*animation*/) {}

std::string PlayAvatarAnimation::SetPose(UserDefines::AvatarPose /*pose*/, AvatarCustom* /*avatarCustom*/) {
    return std::string(ERROR_RESULT);
}

void PlayAvatarAnimation::PlayEventAnimation(std::string_view /*eventName*/, AvatarCustom* /*avatarCustom*/) {}

void PlayAvatarAnimation::OnAnimationCompleted() {}

AvatarCustom* PlayAvatarAnimation::BoundAvatar() const { return nullptr; }

bool PlayAvatarAnimation::IsListening() const { return false; }

int32_t PlayAvatarAnimation::ExpressionFor(UserDefines::AvatarAnimation animation) {
    const auto& table = UserDefines::AvatarAnimationFacial();
    const auto found = table.find(animation);
    return found == table.end() ? -1 : found->second - 1;
}

void PlayAvatarAnimation::Unsubscribe() {}

} // namespace Zorvex::Project
