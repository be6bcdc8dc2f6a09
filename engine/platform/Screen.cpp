/*
 * Checks what a device or test reports, keeping the old size, density or safe area when a report
 * makes no sense, and turns the screen by swapping its sides. An accepted orientation, asked for
 * or reported, is stored and then handed to MatchSizeToOrientation, which asks CurrentOrientation
 * what is shown and passes swapped sides to SetSize if needed. SetSize refits the safe area before
 * it raises Resized. The auto-rotation flags can change without a call here, so what is shown is
 * worked out afresh on each query.
 */
#include "engine/platform/Screen.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// Screens larger than this are a broken report, not a display.
constexpr int MaxSide = 1 << 15;

bool IsDeviceOrientation(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown ||
           o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

std::string Describe(const Rect& r) {
    return fmt::format("({}, {}, {} x {})", r.x, r.y, r.width, r.height);
}

} // namespace

// _width and _height are declared before _safeArea, so they already hold their defaults when
// FullScreen reads them.
Screen::Screen() : _safeArea(FullScreen()) {}

Rect Screen::FullScreen() const { return {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)}; }

Rect Screen::ClipToScreen(const Rect& area) const {
    const float x0 = std::max(area.xMin(), 0.0f);
    const float y0 = std::max(area.yMin(), 0.0f);
    const float x1 = std::min(area.xMax(), static_cast<float>(_width));
    const float y1 = std::min(area.yMax(), static_cast<float>(_height));
    // An area past an edge would give a negative side, hence the outer max: on a 2048-wide screen,
    // x 3000 with width 100 gives 2048 - 3000 = -952, returned as 0, which callers take as nothing
    // visible.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// ---- orientation ----

bool Screen::Allows(ScreenOrientation o) const {
    switch (o) {
    case ScreenOrientation::Portrait: return autorotateToPortrait;
    case ScreenOrientation::PortraitUpsideDown: return autorotateToPortraitUpsideDown;
    case ScreenOrientation::LandscapeLeft: return autorotateToLandscapeLeft;
    case ScreenOrientation::LandscapeRight: return autorotateToLandscapeRight;
    case ScreenOrientation::AutoRotation: return false;
    }
    return false;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (static_cast<int>(orientation) > static_cast<int>(ScreenOrientation::AutoRotation)) {
        Log::Warning("Screen: orientation " + std::to_string(static_cast<int>(orientation)) + " is not one; ignored");
        return;
    }
    // Whatever was on screen stays there until the device turns to somewhere allowed.
    _shown = CurrentOrientation();
    // CurrentOrientation reads _requested, so _shown has to be taken before this assignment.
    _requested = orientation;
    if (orientation != ScreenOrientation::AutoRotation) {
        _shown = orientation;
    } else if (Allows(_device)) {
        _shown = _device;
    }
    MatchSizeToOrientation();
}

ScreenOrientation Screen::CurrentOrientation() const {
    if (_requested != ScreenOrientation::AutoRotation) return _requested;
    // The flags are plain fields and may have changed since _shown was last set.
    if (Allows(_device)) return _device;
    if (Allows(_shown)) return _shown;
    // Reached when the flags rule out both the device's orientation and the last one shown;
    // landscape is tried before portrait.
    for (const auto o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight, ScreenOrientation::Portrait,
                         ScreenOrientation::PortraitUpsideDown}) {
        if (Allows(o)) return o;
    }
    return _shown;  // nothing allowed: the screen does not turn
}

void Screen::SetDeviceOrientation(ScreenOrientation orientation) {
    if (!IsDeviceOrientation(orientation)) {
        Log::Warning(std::string("Screen: a device cannot be turned to ") + ScreenOrientationName(orientation) +
                     "; ignored");
        return;
    }
    // Stored even under a fixed orientation, so a later switch to AutoRotation can follow the
    // device at once.
    _device = orientation;
    if (_requested == ScreenOrientation::AutoRotation && Allows(orientation)) _shown = orientation;
    MatchSizeToOrientation();
}

void Screen::MatchSizeToOrientation() {
    const ScreenOrientation shown = CurrentOrientation();
    const bool portrait = shown == ScreenOrientation::Portrait || shown == ScreenOrientation::PortraitUpsideDown;
    // A square has no longer side to match. At 2048 x 1536 with Portrait shown, 1536 > 2048 is
    // false but portrait is true, so the size becomes 1536 x 2048.
    if (_width != _height && (_height > _width) != portrait) SetSize(_height, _width);
}

// ---- size and the rest ----

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        Log::Warning("Screen: size " + std::to_string(width) + " x " + std::to_string(height) +
                     " is not a screen; kept " + std::to_string(_width) + " x " + std::to_string(_height));
        return;
    }
    if (width == _width && height == _height) return;
    // Compared before the size changes, because FullScreen is computed from _width and _height.
    const bool fullSafeArea = _safeArea == FullScreen();
    _width = width;
    _height = height;
    if (fullSafeArea) {
        _safeArea = FullScreen();
    } else {
        // The area is cut, not turned with the screen: (100, 0, 1848 x 1536) on 2048 x 1536
        // becomes (100, 0, 1436 x 1536) on 1536 x 2048.
        const Rect clipped = ClipToScreen(_safeArea);
        if (clipped.width <= 0.0f || clipped.height <= 0.0f) {
            Log::Warning("Screen: safe area " + Describe(_safeArea) + " is off the resized screen; using the whole screen");
            _safeArea = FullScreen();
        } else {
            _safeArea = clipped;
        }
    }
    // Raised last, so handlers see the new size and safe area together.
    Resized.Raise(width, height);
}

void Screen::SetDpi(float dpi) {
    // NaN compares false with everything, so dpi <= 0 alone would let it through.
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        Log::Warning("Screen: dpi " + std::to_string(dpi) + " is not a density; kept " + std::to_string(_dpi));
        return;
    }
    _dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) {
    const bool finite = std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
                        std::isfinite(area.height);
    const Rect clipped = finite ? ClipToScreen(area) : Rect{};
    if (!finite || area.width < 0.0f || area.height < 0.0f || clipped.width <= 0.0f || clipped.height <= 0.0f) {
        Log::Warning("Screen: safe area " + Describe(area) + " has no part on the screen; kept " + Describe(_safeArea));
        return;
    }
    if (!(clipped == area)) Log::Warning("Screen: safe area " + Describe(area) + " clipped to the screen");
    _safeArea = clipped;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    // -1 passes without a warning; 0 or -5 is logged and becomes -1, replacing the earlier rate
    // rather than keeping it.
    if (framesPerSecond <= 0 && framesPerSecond != PlatformDefaultFrameRate) {
        Log::Warning("Screen: target frame rate " + std::to_string(framesPerSecond) +
                     " is not a rate; using the platform default");
        framesPerSecond = PlatformDefaultFrameRate;
    }
    _targetFrameRate = framesPerSecond;
}

} // namespace Engine
