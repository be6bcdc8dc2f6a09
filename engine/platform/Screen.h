#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/platform/ScreenOrientation.h"

namespace Engine {

// The display the game draws on: size in pixels, density, the safe area clear of notches and
// rounded corners, orientation and frame-rate wish. Backends and tests set what the device
// reports; headless it is a 2048 x 1536 landscape tablet at 264 dpi with nothing cut out.
// Turning between landscape and portrait swaps the width and height (1536 x 2048 in portrait).
class Screen {
public:
    static constexpr int HeadlessWidth = 2048;
    static constexpr int HeadlessHeight = 1536;
    static constexpr float HeadlessDpi = 264.0f;
    static constexpr int PlatformDefaultFrameRate = -1;

    Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Dpi() const { return _dpi; }
    const Rect& SafeArea() const { return _safeArea; }

    // The orientation asked for; may be AutoRotation. Setting it, or turning the device, matches
    // the size to what is shown; the auto-rotation flags are plain fields and are applied there.
    ScreenOrientation Orientation() const { return _requested; }
    void SetOrientation(ScreenOrientation orientation);
    // What the screen shows now: the fixed orientation asked for, or under AutoRotation the
    // device's own if the flags allow it, else the last allowed one shown. Never AutoRotation.
    ScreenOrientation CurrentOrientation() const;

    // Which device orientations AutoRotation may follow.
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;

    // -1 asks for the platform's default pace.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);

    // ---- set by the backends and tests ----
    // A safe area covering the whole old screen covers the whole new one; any other is kept,
    // clipped to the new bounds. Raises Resized when the size changes.
    void SetSize(int width, int height);
    void SetDpi(float dpi);
    // Clipped to the screen; an area with no part on the screen is refused.
    void SetSafeArea(const Rect& area);
    // The device was turned. AutoRotation follows it where the flags allow.
    void SetDeviceOrientation(ScreenOrientation orientation);
    ScreenOrientation DeviceOrientation() const { return _device; }

    Event<void(int, int)> Resized;

private:
    bool Allows(ScreenOrientation orientation) const;
    // Swaps width and height when the orientation shown and the size disagree on which side is longer.
    void MatchSizeToOrientation();
    Rect FullScreen() const;
    Rect ClipToScreen(const Rect& area) const;

    int _width = HeadlessWidth;
    int _height = HeadlessHeight;
    float _dpi = HeadlessDpi;
    Rect _safeArea;
    ScreenOrientation _requested = ScreenOrientation::LandscapeLeft;
    ScreenOrientation _device = ScreenOrientation::LandscapeLeft;
    ScreenOrientation _shown = ScreenOrientation::LandscapeLeft;
    int _targetFrameRate = PlatformDefaultFrameRate;
};

} // namespace Engine
