#pragma once

#include "engine/core/Component.h"
#include "game/data/constants/UserDefines.h"

#include <string_view>

namespace Zorvex::Project {

// What the menus need of the avatar's animation player, a component in a screen's template next to
// the avatar model: play a named event animation ("FirstVisit", "1st" to "5th") or one animation.
// The room's animation player derives from this; a screen without one shows no avatar animation.
class AvatarAnimationPlayer : public Engine::Component {
public:
    virtual void PlayEventAnimation(std::string_view eventName) = 0;
    virtual void PlayAnimation(UserDefines::AvatarAnimation animation) = 0;
};

} // namespace Zorvex::Project
