/*
 * Raises the done-playing event when the clip event that AvatarCustom adds to clips arrives, and
 * returns false for other event names.
 */
#include "game/avatar/model/AvatarAnimatorEvents.h"

#include "game/avatar/model/AvatarCustom.h"

namespace Zorvex::Project {

void AvatarAnimatorEvents::OnAnimationCompleted() { OnAnimationDonePlaying.Raise(); }

bool AvatarAnimatorEvents::OnAnimationEvent(std::string_view name, const Engine::AnimationEvent&) {
    if (name != AvatarCustom::ANIMATION_COMPLETE_EVENT) return false;
    OnAnimationCompleted();
    return true;
}

} // namespace Zorvex::Project
