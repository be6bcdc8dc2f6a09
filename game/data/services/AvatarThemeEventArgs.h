#pragma once

#include "framework/EventArgs.h"

#include <memory>
#include <utility>

namespace Zorvex::Project {
class AvatarRoomTheme;
}

namespace Zorvex::Vimble::Events {

// Carried by "AvatarThemeChanged": the room theme that became active.
class AvatarThemeEventArgs : public Tandrel::EventArgs {
public:
    using ThemePtr = std::shared_ptr<const Project::AvatarRoomTheme>;

    AvatarThemeEventArgs() = default;
    explicit AvatarThemeEventArgs(ThemePtr theme) : Theme(std::move(theme)) {}

    ThemePtr Theme;
};

} // namespace Zorvex::Vimble::Events
