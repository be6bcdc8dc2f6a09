#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

#include <array>
#include <string_view>
#include <vector>

namespace Engine {

class Button;
class EventSystem;

// Feeds the event system on its object from the scene's Input each frame: every touch while any
// finger is down, otherwise the mouse (the left button hovers and presses; the right and middle
// buttons press). Without this module (or with it disabled) the event system routes nothing.
// The input buttons "Cancel" (back) and "Pause" press the top-most button that has them as a
// shortcut and that a tap at its centre would reach.
class StandaloneInputModule : public Component {
public:
    StandaloneInputModule() = default;

    // Follow the mouse when no finger is down.
    bool MouseEnabled() const { return _mouse; }
    void SetMouseEnabled(bool enabled) { _mouse = enabled; }

    // Back, pause and confirm.
    static constexpr std::array<std::string_view, 3> ShortcutButtons{"Cancel", "Pause", "Fire1"};

    void Process(EventSystem& eventSystem);

private:
    void PressShortcut(EventSystem& eventSystem, std::string_view inputButton);

    bool _mouse = true;
    std::vector<Button*> _buttons;      // scratch of a shortcut press
    std::vector<RaycastResult> _hits;     // scratch of a shortcut press
};

} // namespace Engine
