#include "game/avatar/themes/AvatarRoomThemeAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/data/constants/UserDefines.h"

namespace Zorvex::Project {

void AvatarRoomThemeAnimation::OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& /*newTheme*/) {
    // A hidden avatar (its screen closed or not shown) has nothing to react with; a routine could
    // not run on it anyway.
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    Engine::StartRoutine(*this, DelayedAnimationChange(REACTION_DELAY));
}

Engine::Routine AvatarRoomThemeAnimation::DelayedAnimationChange(float delay) {
    co_await Engine::WaitSeconds(delay);
    if (PlayAvatarAnimation* player = GetComponent<PlayAvatarAnimation>())
        player->PlayEventAnimation(UserDefines::AvatarAnimatorEvents::ChangeAvatarTheme, nullptr);
}

} // namespace Zorvex::Project
