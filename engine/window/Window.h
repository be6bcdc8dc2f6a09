#pragma once

#include "engine/window/ScreenFit.h"
#include "engine/window/VirtualControls.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Window;
struct _SDL_GameController;

namespace Engine {

class Application;
class Input;
class Screen;

// The game's desktop window: SDL2 with an OpenGL 3.3 core context, landscape, resizable, high-DPI
// aware, full screen from the start or toggled with F11. A screen turned to portrait turns the
// window (not a full-screen one) to portrait shape, no taller than the display's usable area, and
// back to the landscape window it was; in full screen a portrait screen is the middle of the
// display, with black bars either side. Its events become the scene's input (mouse, touch screen,
// keys, game controllers), screen size and dpi, focus, and a close request. The screen's size is
// what the desktop has really made of the window: a full-screen request that nothing carries out
// (no window manager) is carried out by the window itself, a borderless window over the display.
class Window {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        bool hidden = false;  // tests draw without showing anything
        std::string title = "Korvo Football";
    };

    // Whether a display server is there to open a window on (DISPLAY or WAYLAND_DISPLAY set).
    static bool DisplayAvailable();
    // The window with its context current; none (logged, with SDL's reason) when it cannot be made.
    static std::unique_ptr<Window> Open(const Settings& settings);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels as the desktop has made it (larger than the window's size in
    // points on a high-DPI display), as of the last PumpEvents.
    glm::ivec2 DrawableSize() const { return _drawable; }
    // The part of the drawable the scene's screen is shown in, in pixels from the bottom-left: all of
    // it, or its middle while a portrait screen is shown on a landscape drawable.
    const ScreenFit::Area& ScreenArea() const { return _screenArea; }
    float Dpi() const;
    bool IsFullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);
    bool HasVsync() const { return _vsync; }
    // The SDL window, for what this class does not offer.
    SDL_Window* Handle() const { return _window; }

    // Hands the pending events to the input (taking effect at its next frame), the screen and the
    // application. Closing the window is a request the caller answers (see CloseRequested).
    void PumpEvents(Input& input, Screen& screen, Application& application);
    bool CloseRequested() const { return _closeRequested; }

    // Shows the drawn frame, paced to `framesPerSecond` (by vsync when the display has it, else by
    // sleeping); 0 or less paces to 60.
    void Present(int framesPerSecond);

    // How long a desktop may take to carry out a full-screen request before the window covers the
    // display itself.
    static constexpr double FullscreenAnswerSeconds = 0.5;
    // The smallest window, landscape; turned in portrait.
    static constexpr int MinimumLong = 480;
    static constexpr int MinimumShort = 320;

private:
    Window() = default;
    // Window points to screen pixels (bottom-left of the screen's area).
    glm::vec2 ToScreen(float x, float y) const;
    glm::vec2 PointScale() const;
    void RefreshDrawable();
    void OpenController(int index);
    // Turns the window between landscape and portrait shape when the orientation the screen shows
    // turns, as a device's display would.
    void FollowOrientation(const Screen& screen);
    // A full-screen request the desktop has not carried out in time is carried out here.
    void WatchFullscreen();
    void CoverDisplay();
    void RestoreWindowed();
    int DisplayIndex() const;
    ScreenFit::Area UsableArea() const;
    ScreenFit::Borders Borders() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    glm::ivec2 _drawable{1, 1};
    bool _nativeSize = false;  // _drawable is what the windowing system reports, not SDL's idea
    ScreenFit::Area _screenArea{0, 0, 1, 1};
    bool _fullscreen = false;
    bool _coveringDisplay = false;     // full screen made here: a borderless window over the display
    double _fullscreenAnswerBy = 0.0;  // while a desktop's answer to a full-screen request is awaited
    glm::ivec2 _drawableBeforeFullscreen{0, 0};
    glm::ivec2 _windowedPosition{0, 0}, _windowedSize{0, 0};  // the window before full screen
    glm::ivec2 _landscapeSize{0, 0};  // the window before it turned to portrait
    bool _vsync = false;
    bool _closeRequested = false;
    bool _portraitShape = false;  // the shape last given for the screen's orientation
    double _nextPresent = 0.0;
    std::unordered_map<int, _SDL_GameController*> _controllers;  // by joystick instance id
    VirtualControls _controls;
};

} // namespace Engine
