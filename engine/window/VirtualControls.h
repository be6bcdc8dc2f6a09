#pragma once

#include "engine/input/KeyBindings.h"

#include <string_view>

namespace Engine {

class Input;

// The keyboard and game controllers as the game's named axes and buttons: the keys as
// KeyBindings binds them (arrows / WASD, space and Enter, Escape, P); the d-pad or the left stick make
// "Horizontal" and "Vertical"; A holds "Fire1", B "Cancel" (back), Start "Pause". The keyboard
// wins over the d-pad, the d-pad over the stick. An axis or button is written only when it
// changes, so the on-screen joystick and scripts keep what they write while these devices are idle.
class VirtualControls {
public:
    static constexpr std::string_view Horizontal = KeyBindings::Horizontal;
    static constexpr std::string_view Vertical = KeyBindings::Vertical;
    static constexpr std::string_view Fire = KeyBindings::Fire;
    static constexpr std::string_view Cancel = KeyBindings::Cancel;
    static constexpr std::string_view Pause = KeyBindings::Pause;
    // Stick travel (0..1) below which it reads as centred.
    static constexpr float StickDeadZone = 0.2f;

    struct State {
        bool left = false, right = false, up = false, down = false;  // keys
        bool padLeft = false, padRight = false, padUp = false, padDown = false;
        float stickX = 0.0f, stickY = 0.0f;  // -1..1, y up
        bool fireKey = false, cancelKey = false, pauseKey = false;
        bool padA = false, padB = false, padStart = false;
    };

    State state;

    // The axes and buttons the state makes.
    static float HorizontalValue(const State& s);
    static float VerticalValue(const State& s);

    // Writes what changed since the last call into `input`.
    void Apply(Input& input);

private:
    float _horizontal = 0.0f, _vertical = 0.0f;
    bool _fire = false, _cancel = false, _pause = false;
};

} // namespace Engine
