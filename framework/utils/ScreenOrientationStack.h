#pragma once

#include "framework/utils/ScreenOrientationSettings.h"

namespace Zorvex::Tandrel {

// Orientation settings stacked by whoever needs another for a while; the top one is applied to the
// active scene's screen. The bottom (base) setting is never popped. One stack per scene, as each
// scene has its own screen.
class ScreenOrientationStack {
public:
    ScreenOrientationStack() = delete;

    // Pushes and applies the base setting: automatic rotation between the two landscape sides.
    static void Initialize();
    // Pushes and applies: the orientation mode first, then landscape left, landscape right,
    // portrait, portrait upside down.
    static void Push(const ScreenOrientationSettings& settings);
    // Removes the top and applies the new top; with only the base left, does nothing.
    // Before Initialize it is misuse (InvalidOperationError).
    static void Pop();
    // The top setting; before Initialize it is misuse (InvalidOperationError).
    static const ScreenOrientationSettings& Peek();

    static int Count();

    static constexpr ScreenOrientationSettings LandscapeOnly{Engine::ScreenOrientation::AutoRotation, false, false,
                                                             true, true};
};

} // namespace Zorvex::Tandrel
