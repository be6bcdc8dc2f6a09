#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>

namespace Zorvex::Tandrel {
class EventArgs;
}

namespace Zorvex::Project {

class AvatarRoomTheme;
class GameController;

// Base of the room-theme followers: from its start it listens to "AvatarThemeChanged" on the root's
// event hub and applies the theme in force at once; each kind applies its own part of a theme.
class AvatarRoomThemeElement : public Engine::Component {
public:
    static constexpr std::string_view IMAGE_FOLDER = "AvatarThemes/z_Images/";

    // Applies the theme; empty here.
    virtual void OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme);
    // The hub's subscriber: a theme-change argument carrying a theme is applied; anything else is
    // ignored.
    void RecievedThemeChange(const void* sender, const Tandrel::EventArgs* e);

    void OnStart() override;
    void OnDestroy() override;

private:
    // The root whose hub it listens to, while it does.
    Engine::Ref<GameController> _root;
};

} // namespace Zorvex::Project
