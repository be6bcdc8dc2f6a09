/*
 * Defines the orientations; Screen::SetOrientation refuses values above AutoRotation, so that must
 * stay last.
 */
#pragma once

#include <cstdint>

namespace Engine {

enum class ScreenOrientation : uint8_t { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

const char* ScreenOrientationName(ScreenOrientation orientation);

} // namespace Engine
