#pragma once

#include <string_view>

namespace Zorvex::Project {

// Names of the app-wide events on the game root's event hub.
class EventConstants {
public:
    EventConstants() = delete;

    static constexpr std::string_view AvatarUpdatedEvent = "AvatarUpdated";
    static constexpr std::string_view TeamChangedEvent = "TeamChanged";
    static constexpr std::string_view CurrencyAmountChanged = "CurrencyChanged";
    static constexpr std::string_view AvatarThemeChanged = "AvatarThemeChanged";
};

} // namespace Zorvex::Project
