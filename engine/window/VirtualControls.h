#pragma once

namespace Engine {

class Input;

// The keyboard and game controllers as the game's named axes and buttons: arrows / WASD, the
// d-pad or the left stick make "Horizontal" and "Vertical"; space, Enter or A hold "Fire1";
// Escape or B hold "Cancel" (back); P or Start hold "Pause". The keyboard wins over the d-pad, the
// d-pad over the stick. An axis or button is written only when it changes, so the on-screen
// joystick and scripts keep what they write while these devices are idle.
class VirtualControls {
public:
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* Fire = "Fire1";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Pause = "Pause";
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
