#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Engine {
class Image;
class SceneObject;
}

// A button that also tints its icon by state and hides its drop shadow while it is held or disabled.
// The icon and shadow are optional.
class UIButtonWithIcon : public Engine::Button {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::SceneObject> shadow;
    Engine::Ref<Engine::Image> buttonImage;
    Engine::Color disabledIconColor = Engine::Color::White();
    // Taken from the icon when the button is created.
    Engine::Color enabledIconColor = Engine::Color::White();

    // Disabled: the icon takes the disabled colour and the shadow hides. Normal: the enabled colour
    // and the shadow shows. Highlighted or pressed: nothing changes.
    void UpdateCustomElements();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    void ShowShadow(bool show);
};
