#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace Zorvex::Project {

// What the menus need of the avatar room's theme manager, a component on the composition root's
// object: the menu music of the room theme in use. The room-theme manager derives from this.
class RoomThemeSource : public Engine::Component {
public:
    // None when no room theme is current; an empty text when the current one names no music.
    virtual std::optional<std::string> CurrentMenuMusicPath() const = 0;
};

} // namespace Zorvex::Project
