/*
 * Keeps the how-to-play sentences as compile-time string views, read through the class name
 * without an object.
 */
#pragma once

#include <string_view>

namespace Zorvex::Project {

// How-to-play texts.
class TutorialUI {
public:
    TutorialUI() = delete;

    // The views point at string literals, which last for the whole run, so a view may be kept
    // without copying the text.
    static constexpr std::string_view KickingTutorialText = "Tap the screen when the arrow is in the green";
    static constexpr std::string_view ThrowingTutorialText = "Pull back to aim, and release to throw";
    // Same wording as ThrowingTutorialText but a separate constant; editing one leaves the other
    // unchanged.
    static constexpr std::string_view ThrowingAccTutorialText = "Pull back to aim, and release to throw";
    static constexpr std::string_view RunningTutorialText = "Dodge and weave while you run towards the end zone";
    static constexpr std::string_view CatchingTutorialText = "Use the joystick to move into the targets!";
    static constexpr std::string_view SprintTutorialText = "Keep tapping left and right to keep running!";
    static constexpr std::string_view InterceptionTutorialText = "Tap the screen when the glow is green!";
    static constexpr std::string_view DanceCreatorTutorialText = "Create a celebration for your team's touchdowns!";
    // From here on the names end in Tutorial without the Text suffix used above.
    static constexpr std::string_view FlightTutorial = "Fly through the air, but watch out for lightning!";
    static constexpr std::string_view SpeedTutorial = "Use super speed to avoid the teleporting players!";
    static constexpr std::string_view FireTutorial = "Melt the ice with your super powers!";
    static constexpr std::string_view InvisibilityTutorial = "Disappear to confuse the giants!";
};

} // namespace Zorvex::Project
