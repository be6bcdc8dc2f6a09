#pragma once

#include "game/data/constants/AssetConstants.h"
#include "game/shell/RoomThemeSource.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class AvatarRoomTheme;

// The room-theme manager, on the composition root's object: loads every theme record of
// "AvatarThemes" when it is created, applies the stored "SelectedAvatarTheme" when it starts, and
// announces each change as "AvatarThemeChanged" on the root's event hub (the followers and the
// menu music react to it).
class AvatarThemeManager final : public RoomThemeSource {
public:
    using ThemePtr = std::shared_ptr<const AvatarRoomTheme>;

    static constexpr std::string_view THEME_FOLDER = "AvatarThemes";

    // The manager on the composition root's object, or none.
    static AvatarThemeManager* Find();

    // ---- reads ----
    const ThemePtr& CurrentTheme() const { return _activeTheme; }
    // Sorted by ID.
    const std::vector<ThemePtr>& AllThemes() const { return _themes; }
    std::optional<std::string> CurrentMenuMusicPath() const override;

    // ---- operations ----
    // Makes a theme active (Default for an id without a record), stores it, announces it and
    // restarts the menu music; nothing when it is the active theme already.
    void ChangeTheme(AssetConstants::AvatarThemeID newThemeID);
    // The theme of that id (the last of equal ids in sorted order), or none.
    ThemePtr FindTheme(AssetConstants::AvatarThemeID byID) const;

    // Replaces the loaded list (sorted here); for scenes that bring their own records.
    void SetThemes(std::vector<ThemePtr> themes);

    // ---- engine hooks ----
    void OnCreate() override;
    void OnStart() override;

private:
    void LoadThemes();

    std::vector<ThemePtr> _themes;
    ThemePtr _activeTheme;
};

} // namespace Zorvex::Project
