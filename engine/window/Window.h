#pragma once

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
// window (not a full-screen one) to portrait shape, and back. Its events become the scene's input
// (mouse, touch screen, keys, game controllers), screen size and dpi, focus, and a close request.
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

    // The drawable size in pixels (larger than the window's on a high-DPI display).
    glm::ivec2 DrawableSize() const;
    float Dpi() const;
    bool IsFullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);
    bool HasVsync() const { return _vsync; }

    // Hands the pending events to the input (taking effect at its next frame), the screen and the
    // application. Closing the window is a request the caller answers (see CloseRequested).
    void PumpEvents(Input& input, Screen& screen, Application& application);
    bool CloseRequested() const { return _closeRequested; }

    // Shows the drawn frame, paced to `framesPerSecond` (by vsync when the display has it, else by
    // sleeping); 0 or less paces to 60.
    void Present(int framesPerSecond);

private:
    Window() = default;
    glm::vec2 ToScreen(float x, float y) const;
    void OpenController(int index);
    // Turns the window between landscape and portrait shape when the orientation the screen shows
    // turns, as a device's display would.
    void FollowOrientation(const Screen& screen);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _fullscreen = false;
    bool _vsync = false;
    bool _closeRequested = false;
    bool _portraitShape = false;  // the shape last given for the screen's orientation
    double _nextPresent = 0.0;
    std::unordered_map<int, _SDL_GameController*> _controllers;  // by joystick instance id
    VirtualControls _controls;
};

} // namespace Engine
