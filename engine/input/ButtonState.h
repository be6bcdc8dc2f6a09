#pragma once

namespace Engine {

// Held plus the two "this frame" edges of one key or button. Both edges can be set in one frame
// when a press and a release arrive together.
struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;

    void NewFrame() { down = up = false; }

    void Apply(bool press) {
        if (press && !held) {
            held = true;
            down = true;
        } else if (!press && held) {
            held = false;
            up = true;
        }
    }
};

} // namespace Engine
