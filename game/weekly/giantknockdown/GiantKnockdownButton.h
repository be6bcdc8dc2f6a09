#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <string_view>

namespace Engine {
class Image;
}

namespace Zorvex::Project {

// The kick button of the giant knockdown HUD: a press (pointer down, or the "Fire1" key that kicks
// in every game) raises OnButtonPressed, a release OnButtonReleased; while disabled neither does,
// and its picture takes no touches.
class GiantKnockdownButton : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static constexpr std::string_view KEY_BUTTON = "Fire1";

    Engine::Event<void()> OnButtonPressed;
    Engine::Event<void()> OnButtonReleased;

    void SetImage(Engine::Image* image);
    void EnableButton(bool enabled);
    bool IsEnabled() const { return _enabled; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Image> _button;
    bool _enabled = false;
    bool _keyHeld = false;
};

} // namespace Zorvex::Project
