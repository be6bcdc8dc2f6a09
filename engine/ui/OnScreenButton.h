#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

#include <string>
#include <string_view>

namespace Engine {

class Input;

// A button on screen that holds a named input button ("Fire1" by default) while a finger presses
// it, so code polling Input::GetButton sees it like a pad's button. Not interactable, it takes no
// presses and lets go of one it holds; so does disabling it or renaming its button.
class OnScreenButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr const char* DefaultButtonName = "Fire1";

    OnScreenButton() = default;

    const std::string& ButtonName() const { return _buttonName; }
    void SetButtonName(std::string_view name);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pointerId != NoPointer; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    static constexpr int NoPointer = -1000000;

    void LetGo();
    Input& InputOf() const;

    std::string _buttonName = DefaultButtonName;
    bool _interactable = true;
    int _pointerId = NoPointer;
};

} // namespace Engine
