#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/constants/AssetConstants.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
}

namespace Zorvex::Project {

class AvatarRoomTheme;

// One tile of the room-theme selector: the theme's thumbnail, a highlight while chosen; a tap
// highlights it and raises OnThemeSelected.
class AvatarThemeSelector : public Engine::Component {
public:
    struct Parts {
        Engine::Image* newIcon = nullptr;
        Engine::Image* mainImage = nullptr;
        Engine::SceneObject* highlight = nullptr;
    };
    void SetParts(const Parts& parts);

    Engine::Event<void(AvatarThemeSelector&)> OnThemeSelected;

    AssetConstants::AvatarThemeID ThemeID() const { return _themeID; }
    // False without a theme.
    bool Init(const AvatarRoomTheme* withTheme);
    void SetNew(bool isNew);
    void SetHighlight(bool isVisible);
    bool Highlighted() const;
    void OnClick();

    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _newIcon;
    Engine::Ref<Engine::Image> _mainImage;
    Engine::Ref<Engine::SceneObject> _highlight;
    Engine::Ref<Engine::Button> _button;
    AssetConstants::AvatarThemeID _themeID{};
};

} // namespace Zorvex::Project
