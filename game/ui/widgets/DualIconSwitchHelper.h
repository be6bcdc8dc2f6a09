#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}
class UIButtonShifter;

// Switches a button between two icons, each pressing down its own way through the button's shifter:
// icon 1 moves 10 right and 10 down, icon 2 straight 10 down. Does nothing while an icon or the
// shifter is missing.
class DualIconSwitchHelper : public Engine::Component {
public:
    enum class SpriteState { Sprite1 = 0, Sprite2 = 1 };

    void SetParts(Engine::Image* icon1, Engine::Image* icon2, UIButtonShifter* shifter) {
        _icon1 = icon1;
        _icon2 = icon2;
        _shifter = shifter;
    }
    SpriteState State() const { return _state; }

    void SwitchIcons();
    void ForceInitialState();

    void OnCreate() override;

private:
    void ShowIcon1();
    void ShowIcon2();
    bool Complete() const;

    Engine::Ref<Engine::Image> _icon1;
    Engine::Ref<Engine::Image> _icon2;
    Engine::Ref<UIButtonShifter> _shifter;
    SpriteState _state = SpriteState::Sprite1;
};
