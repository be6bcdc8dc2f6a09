#pragma once

#include "engine/platform/ScreenOrientation.h"

namespace Zorvex::Tandrel {

// An orientation mode and the orientations automatic rotation may turn to.
struct ScreenOrientationSettings {
    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::AutoRotation;
    bool autoRotateToPortrait = false;
    bool autoRotateToPortraitUpsideDown = false;
    bool autoRotateToLandscapeLeft = false;
    bool autoRotateToLandscapeRight = false;

    friend bool operator==(const ScreenOrientationSettings&, const ScreenOrientationSettings&) = default;
};

} // namespace Zorvex::Tandrel
