#pragma once

#include "engine/core/Component.h"

namespace Engine {

class EventSystem;

// Feeds the event system on its object from the scene's Input each frame: every touch while any
// finger is down, otherwise the mouse (the left button hovers and presses; the right and middle
// buttons press). Without this module (or with it disabled) the event system routes nothing.
class StandaloneInputModule : public Component {
public:
    StandaloneInputModule() = default;

    // Follow the mouse when no finger is down.
    bool MouseEnabled() const { return _mouse; }
    void SetMouseEnabled(bool enabled) { _mouse = enabled; }

    void Process(EventSystem& eventSystem);

private:
    bool _mouse = true;
};

} // namespace Engine
