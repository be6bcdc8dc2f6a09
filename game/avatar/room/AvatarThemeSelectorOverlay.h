/*
 * Declares the room-theme overlay and the state that its tiles and buttons share. SetParts has to
 * come before the view starts, because the button listeners are added and the tiles copied at that
 * point. From then on a tile tap only moves the selection, and the theme itself waits for confirm.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "framework/ui/View.h"
#include "game/data/constants/AssetConstants.h"

#include <string_view>

namespace Engine {
class Button;
}

namespace Zorvex::Project {

class AvatarThemeSelector;

// "UI/Overlays/AvatarThemeSelectorOverlay": one tile per room theme in a scroll view, the current
// theme highlighted. Confirm changes the theme (when another tile is chosen) and closes; cancel closes.
class AvatarThemeSelectorOverlay final : public Zorvex::Tandrel::View {
public:
    static constexpr std::string_view TemplatePath = "UI/Overlays/AvatarThemeSelectorOverlay";

    struct Parts {
        Engine::Button* confirmButton = nullptr;
        Engine::Button* cancelButton = nullptr;
        // Copied once per theme; its root object must carry an AvatarThemeSelector.
        Engine::TemplatePtr themeSelectorTemplate;
    };
    void SetParts(const Parts& parts);

    AvatarThemeSelector* Selected() const;
    AssetConstants::AvatarThemeID StartingTheme() const { return _startingTheme; }

    void InitThemeSelectors();
    void HandleThemeSelected(AvatarThemeSelector& newSelection);
    void OnConfirmPressed();
    void OnCancelPressed();
    void TrackNavigation(std::string_view exitAction);

    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    void PlayClick();
    void PopOverlays();

    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Engine::TemplatePtr _themeSelectorTemplate;
    // Empty until a tile matches the current theme or is tapped.
    Engine::Ref<AvatarThemeSelector> _selected;
    // Stays at the enum's zero value if no tile was marked as current.
    AssetConstants::AvatarThemeID _startingTheme{};
};

} // namespace Zorvex::Project
