#pragma once

namespace Zorvex::Project {

class Player;

// How the field games steer their runner with the on-screen joystick: toward his position plus the
// axes ("Horizontal" across, "Vertical" along) times INPUT_DESTINATION_SCALE times his speed
// modifier, or stopped while the stick rests; his speed modifier is then put back to 1. A runner
// moved by something else (external movement, or his navigation agent off) keeps his route.
class JoystickSteering {
public:
    static constexpr float INPUT_DESTINATION_SCALE = 10.0f;

    JoystickSteering() = delete;

    // True when the joystick steered him this frame.
    static bool Steer(Player& runner);
};

} // namespace Zorvex::Project
