#pragma once

#include "engine/routine/Routine.h"
#include "game/avatar/themes/AvatarRoomThemeElement.h"

#include <memory>

namespace Zorvex::Project {

// On an object with a PlayAvatarAnimation: a quarter of a second after each theme change (and after
// its own start), the bound avatar plays its "ChangeAvatarTheme" reaction.
class AvatarRoomThemeAnimation final : public AvatarRoomThemeElement {
public:
    static constexpr float REACTION_DELAY = 0.25f;

    void OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme) override;
    // Waits `delay` seconds, then plays the reaction on the component's own animation player.
    Engine::Routine DelayedAnimationChange(float delay);
};

} // namespace Zorvex::Project
