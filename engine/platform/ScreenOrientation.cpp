/*
 * Gives each orientation a fixed name, which Screen puts in its log messages.
 */
#include "engine/platform/ScreenOrientation.h"

namespace Engine {

const char* ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight: return "LandscapeRight";
    case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached by a value cast from outside the enum; callers still get printable text.
    return "?";
}

} // namespace Engine
