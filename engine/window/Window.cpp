/*
 * Owns the SDL window, its OpenGL context and the open game controllers, and carries what happens
 * to them into Input, Screen and Application. Open builds the window; after that PumpEvents is
 * meant to run once a frame, followed by drawing and Present. PumpEvents drains the event queue
 * first, then settles full screen, orientation, screen area and DPI in that order, since each step
 * uses the sizes left by the one before. The shared state is _drawable, the window's size in
 * pixels, and _screenArea, the part of it the game's screen fills; pointer positions are converted
 * through both.
 */
#include "engine/window/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/window/NativeDrawable.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine {

namespace {

// Letters, the digits 1 to 9 and F1 to F12 are mapped by offset, which relies on KeyCode listing
// each of those runs consecutively, as SDL does. Scancodes name physical keys, so WASD keeps its
// place on the keyboard whatever the layout. A key without a counterpart becomes None, which
// PumpEvents drops.
KeyCode ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    // SDL orders the digit row 1 to 9 and then 0, so 0 falls outside the run above.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

// A steady clock, so that setting the system time cannot disturb the full-screen deadline or the
// frame pacing.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Finger ids as the input knows them: small numbers, apart from the mouse's.
int FingerId(SDL_FingerID finger) { return 100 + static_cast<int>(finger & 0xFFFF); }

} // namespace

bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::Open(const Settings& settings) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Touches come as touches, the mouse as the mouse: neither pretends to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game's own handlers quit it the normal way
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(fmt::format("No window: SDL video did not start ({})", SDL_GetError()));
        return nullptr;
    }
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // Landscape whatever is asked: the wider side across.
    const int width = std::max(settings.width, settings.height), height = std::min(settings.width, settings.height);
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
    if (!window->_window) {
        Log::Warning(fmt::format("No window: SDL could not make one ({})", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->_window, MinimumLong, MinimumShort);
    // The shape FollowOrientation returns to when the screen turns back from portrait.
    window->_landscapeSize = {width, height};
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        Log::Warning(fmt::format("No window: no OpenGL 3.3 core context ({})", SDL_GetError()));
        return nullptr;  // the destructor closes the window
    }
    // glewInit and the GL calls after it work on the current context, so this has to come first.
    SDL_GL_MakeCurrent(window->_window, window->_context);
    // Makes GLEW look up entry points even where the extension string does not list them, as
    // happens on core profiles.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW reports a missing GLX display on EGL-only systems, yet has loaded what a core context needs.
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY) {
        Log::Warning(fmt::format("No window: OpenGL functions not loaded ({})",
                                 reinterpret_cast<const char*>(glewGetErrorString(glew))));
        return nullptr;
    }
    while (glGetError() != GL_NO_ERROR) {
    }  // glewInit leaves an error behind on core contexts
    // SetSwapInterval can be refused by the driver, so _vsync records what was obtained, not what
    // was asked.
    window->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->_vsync) SDL_GL_SetSwapInterval(0);
    // SetFullscreen notes _drawable as the size before the change, so it must be measured before
    // full screen is requested.
    window->RefreshDrawable();
    if (settings.fullscreen) window->SetFullscreen(true);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) window->OpenController(i);
    Log::Info(fmt::format("Window {}x{}, OpenGL {} ({}), vsync {}", width, height,
                          reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                          reinterpret_cast<const char*>(glGetString(GL_RENDERER)), window->_vsync ? "on" : "off"));
    return window;
}

// Controllers and the context go before the window and the subsystems they depend on. The null
// checks matter because Open also drops a window whose context could not be made.
Window::~Window() {
    for (auto& [id, controller] : _controllers) SDL_GameControllerClose(controller);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// Prefers the size NativeDrawable reports and otherwise asks SDL, never going below 1x1.
// _nativeSize remembers which source answered: PointScale, RestoreWindowed and the full-screen
// watch behave differently for each.
void Window::RefreshDrawable() {
    if (const std::optional<glm::ivec2> native = NativeDrawable::CurrentSize()) {
        _drawable = *native;
        _nativeSize = true;
        return;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    _drawable = {std::max(w, 1), std::max(h, 1)};
    _nativeSize = false;
}

glm::vec2 Window::PointScale() const {
    // X has no points apart from pixels (SDL scales nothing there), and SDL's window size may be
    // what it asked for rather than what the desktop made.
    if (_nativeSize) return {1.0f, 1.0f};
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // Drawable pixels per window point: a 2560-pixel drawable in a 1280-point window gives 2. A
    // window reported with no size gives 1 and avoids the division.
    return {w > 0 ? static_cast<float>(_drawable.x) / static_cast<float>(w) : 1.0f,
            h > 0 ? static_cast<float>(_drawable.y) / static_cast<float>(h) : 1.0f};
}

float Window::Dpi() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(_window);
    // Written as !(dpi > 0) so that zero, negative and NaN answers all fall back to 96. With a
    // point scale of 2 that fallback becomes 192.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) dpi = 96.0f;
    // Drawable pixels per window point scale what the display reports.
    return dpi * PointScale().x;
}

// SDL answers with a negative number when it cannot tell; the first display stands in then.
int Window::DisplayIndex() const { return std::max(SDL_GetWindowDisplayIndex(_window), 0); }

ScreenFit::Area Window::UsableArea() const {
    SDL_Rect bounds{};
    // The second query runs only if the first fails, so the full display bounds stand in for the
    // usable ones.
    if (SDL_GetDisplayUsableBounds(DisplayIndex(), &bounds) != 0 && SDL_GetDisplayBounds(DisplayIndex(), &bounds) != 0)
        return {0, 0, 1 << 15, 1 << 15};  // no display to measure: no limit
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

ScreenFit::Borders Window::Borders() const {
    ScreenFit::Borders borders;
    // Returns a fresh value on failure, so nothing partly written gets out.
    if (SDL_GetWindowBordersSize(_window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) return {};
    return borders;
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == _fullscreen) return;
    if (fullscreen) {
        // Saved before the request, while SDL still reports the windowed place and size;
        // RestoreWindowed brings them back.
        SDL_GetWindowPosition(_window, &_windowedPosition.x, &_windowedPosition.y);
        SDL_GetWindowSize(_window, &_windowedSize.x, &_windowedSize.y);
        if (SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            Log::Warning(fmt::format("Full screen refused: {}", SDL_GetError()));
            // _fullscreen is still false here, so a refused request leaves the state as it was and
            // can be tried again.
            return;
        }
        _fullscreen = true;
        _coveringDisplay = false;
        // Where the real size can be asked, a request nothing carries out shows as a size that stays.
        _drawableBeforeFullscreen = _drawable;
        // A deadline of 0 means nothing is being waited for. Without a native size the window is
        // never watched, as SDL's own answer could not show whether the desktop acted.
        _fullscreenAnswerBy = _nativeSize ? Seconds() + FullscreenAnswerSeconds : 0.0;
        return;
    }
    // Full screen has two forms, each undone its own way: a window made to cover the display only
    // lost its borders, while a real one is ended through SDL.
    if (_coveringDisplay)
        SDL_SetWindowBordered(_window, SDL_TRUE);
    else if (SDL_SetWindowFullscreen(_window, 0) != 0)
        Log::Warning(fmt::format("Leaving full screen: {}", SDL_GetError()));
    _fullscreen = false;
    _coveringDisplay = false;
    _fullscreenAnswerBy = 0.0;
    RestoreWindowed();
}

void Window::RestoreWindowed() {
    RefreshDrawable();
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    // SDL may take the window for as large as the display (a request the desktop never carried
    // out), or the desktop may have left it so: either way it goes back to the size it had.
    const bool sized = glm::ivec2(w, h) == _windowedSize && (!_nativeSize || _drawable == _windowedSize);
    if (!sized && _windowedSize.x > 0 && _windowedSize.y > 0) SDL_SetWindowSize(_window, _windowedSize.x, _windowedSize.y);
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    if (glm::ivec2(x, y) != _windowedPosition) SDL_SetWindowPosition(_window, _windowedPosition.x, _windowedPosition.y);
    // Measured again so that later steps in the same pump see the restored size.
    RefreshDrawable();
}

// Waits for the desktop to act on a full-screen request and covers the display by hand once the
// deadline passes with the drawable unchanged. PumpEvents calls it right after RefreshDrawable,
// which the comparison depends on. A window that already had the display's size shows no change
// either, so it also ends up covering the display.
void Window::WatchFullscreen() {
    if (!_fullscreen || _coveringDisplay || _fullscreenAnswerBy <= 0.0) return;
    // The desktop answered: whatever it made of the window is the screen.
    if (_drawable != _drawableBeforeFullscreen) {
        _fullscreenAnswerBy = 0.0;
        return;
    }
    if (Seconds() < _fullscreenAnswerBy) return;
    // Cleared before the call, so the fallback is tried once per request.
    _fullscreenAnswerBy = 0.0;
    CoverDisplay();
}

void Window::CoverDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(DisplayIndex(), &display) != 0) {
        Log::Warning(fmt::format("Full screen: the desktop did not carry it out and the display has no bounds ({})",
                                 SDL_GetError()));
        // _coveringDisplay is still false here, so this takes the SDL branch and puts the windowed
        // size and place back.
        SetFullscreen(false);
        return;
    }
    // SDL's own request is withdrawn, or it would take the window for full screen and size nothing.
    SDL_SetWindowFullscreen(_window, 0);
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
    // Tells SetFullscreen to give the borders back on leaving, and stops WatchFullscreen from
    // acting again.
    _coveringDisplay = true;
    RefreshDrawable();
    Log::Info(fmt::format("Full screen: the desktop did not resize the window; it covers the display itself ({}x{})",
                          _drawable.x, _drawable.y));
}

glm::vec2 Window::ToScreen(float x, float y) const {
    // With a scale of 1, a drawable 1080 high and a screen area starting at x = 656, y = 0, the
    // window point (960, 100) becomes (304, 980).
    const glm::vec2 scale = PointScale();
    // The window's origin is its top-left, the screen's the bottom-left of its area.
    return {x * scale.x - static_cast<float>(_screenArea.x),
            static_cast<float>(_drawable.y) - y * scale.y - static_cast<float>(_screenArea.y)};
}

// `index` is a device index, which shifts as devices come and go. The map is keyed by instance id
// instead, since that is what the removal event carries.
void Window::OpenController(int index) {
    if (!SDL_IsGameController(index)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        _controllers[id] = controller;
        Log::Info(fmt::format("Game controller: {}", SDL_GameControllerName(controller)));
    }
}

void Window::PumpEvents(Input& input, Screen& screen, Application& application) {
    VirtualControls::State& s = _controls.state;
    // Pointer events are converted with _drawable, so it has to be current before the first one is
    // read. _screenArea is still the one from the previous call, matching the picture the player
    // was pointing at.
    RefreshDrawable();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: _closeRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) application.NotifyFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) application.NotifyFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) application.NotifyPause(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) application.NotifyPause(false);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.InjectMouseMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Synthetic mouse events made from touches are skipped, as the finger cases below
            // deliver those touches themselves.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1
                             : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (button < 0) break;
            // The position goes in before the button, so a press or release takes effect where it
            // happened even without a preceding motion event.
            input.InjectMouseMove(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            input.InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: input.InjectScroll({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Normalised 0..1 from the top-left of the window.
            const glm::vec2 at(event.tfinger.x * static_cast<float>(_drawable.x) - static_cast<float>(_screenArea.x),
                               (1.0f - event.tfinger.y) * static_cast<float>(_drawable.y) - static_cast<float>(_screenArea.y));
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : event.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            input.InjectTouch(FingerId(event.tfinger.fingerId), phase, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Scancode code = event.key.keysym.scancode;
            if (down && code == SDL_SCANCODE_F11 && !event.key.repeat) SetFullscreen(!_fullscreen);
            // Auto-repeat is dropped, so holding a key gives one press and one release. The F11
            // test above excludes repeats too, or holding the key would keep toggling full screen.
            if (event.key.repeat) break;
            const KeyCode key = ToKey(code);
            if (key == KeyCode::None) break;
            input.InjectKey(key, down);
            // The key has already gone to Input as itself; this also records it as a control,
            // which Apply turns into axes and buttons.
            switch (KeyBindings::ControlOf(key)) {
            case KeyBindings::Control::Left: s.left = down; break;
            case KeyBindings::Control::Right: s.right = down; break;
            case KeyBindings::Control::Up: s.up = down; break;
            case KeyBindings::Control::Down: s.down = down; break;
            case KeyBindings::Control::Fire: s.fireKey = down; break;
            case KeyBindings::Control::Cancel: s.cancelKey = down; break;
            case KeyBindings::Control::Pause: s.pauseKey = down; break;
            case KeyBindings::Control::None: break;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = _controllers.find(event.cdevice.which); it != _controllers.end()) {
                SDL_GameControllerClose(it->second);
                _controllers.erase(it);
                // No further event will come from the removed device, so whatever it held is
                // released here or it would stay pressed.
                s.stickX = s.stickY = 0;
                s.padLeft = s.padRight = s.padUp = s.padDown = s.padA = s.padB = s.padStart = false;
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's range is -32768 to 32767, so full negative travel comes out slightly past -1;
            // the clamps below bring it back.
            const float value = static_cast<float>(event.caxis.value) / 32767.0f;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) s.stickX = std::clamp(value, -1.0f, 1.0f);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) s.stickY = std::clamp(-value, -1.0f, 1.0f);  // SDL's y is down
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            switch (event.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_A: s.padA = down; break;
            case SDL_CONTROLLER_BUTTON_B: s.padB = down; break;
            case SDL_CONTROLLER_BUTTON_START: s.padStart = down; break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT: s.padLeft = down; break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: s.padRight = down; break;
            case SDL_CONTROLLER_BUTTON_DPAD_UP: s.padUp = down; break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN: s.padDown = down; break;
            default: break;
            }
            break;
        }
        default: break;
        }
    }
    // Written once the queue is empty, so Input gets the state all of this pump's events add up
    // to.
    _controls.Apply(input);
    // The events may have resized the window. WatchFullscreen needs the new size to see the
    // desktop's answer, and the screen area must be computed after FollowOrientation has had its
    // chance to resize.
    RefreshDrawable();
    WatchFullscreen();
    FollowOrientation(screen);
    const ScreenOrientation shown = screen.CurrentOrientation();
    _screenArea = ScreenFit::ScreenArea(_drawable, shown == ScreenOrientation::Portrait || shown == ScreenOrientation::PortraitUpsideDown);
    // The Screen is told only of real changes, so an unchanged frame does not set its size again.
    if (_screenArea.width != screen.Width() || _screenArea.height != screen.Height())
        screen.SetSize(_screenArea.width, _screenArea.height);
    const float dpi = Dpi();
    if (dpi != screen.Dpi()) screen.SetDpi(dpi);
}

// Turns the window between landscape and portrait when the screen's orientation changes, keeping
// it inside the usable part of the display. _portraitShape holds the last shape handled, so later
// frames with the same orientation leave the window to the user.
void Window::FollowOrientation(const Screen& screen) {
    const ScreenOrientation shown = screen.CurrentOrientation();
    const bool portrait = shown == ScreenOrientation::Portrait || shown == ScreenOrientation::PortraitUpsideDown;
    // Full screen keeps the display's shape; the screen is shown in its middle instead.
    if (portrait == _portraitShape || _fullscreen) return;
    _portraitShape = portrait;
    glm::ivec2 now{0, 0}, at{0, 0};
    SDL_GetWindowSize(_window, &now.x, &now.y);
    SDL_GetWindowPosition(_window, &at.x, &at.y);
    const ScreenFit::Area usable = UsableArea();
    const ScreenFit::Borders borders = Borders();
    glm::ivec2 size = now;
    if (portrait) {
        // The minimum has to turn first: SDL holds a new size to the current minimum, and the
        // landscape one would stop the window from becoming narrow.
        SDL_SetWindowMinimumSize(_window, MinimumShort, MinimumLong);
        // Remembered only while the window is wide or square, so a window the user already made
        // tall does not replace the landscape size.
        if (now.x >= now.y) _landscapeSize = now;
        const bool fits = now.y + borders.top + borders.bottom <= usable.height;
        // A window that is already tall and fits with its borders keeps the size the user gave it.
        if (now.y <= now.x || !fits) size = ScreenFit::PortraitWindow(_landscapeSize, {usable.width, usable.height}, borders);
    } else {
        SDL_SetWindowMinimumSize(_window, MinimumLong, MinimumShort);
        // Back to the landscape window it was before it turned.
        if (now.x < now.y) size = _landscapeSize.x >= _landscapeSize.y && _landscapeSize.y > 0 ? _landscapeSize : glm::ivec2(now.y, now.x);
    }
    // Asked once per turn, as a window manager may take a frame to answer.
    if (size == now) return;
    const glm::ivec2 place = ScreenFit::PlaceInside(at, now, size, usable, borders);
    SDL_SetWindowSize(_window, size.x, size.y);
    SDL_SetWindowPosition(_window, place.x, place.y);
    // PumpEvents computes the screen area right after this and needs the size as it is now.
    RefreshDrawable();
}

// Swaps the buffers, then sleeps until the next frame is due. Due times advance by a fixed step
// rather than from the moment of the swap, so small delays do not add up. A rate of zero or less
// means 60.
void Window::Present(int framesPerSecond) {
    SDL_GL_SwapWindow(_window);
    const double step = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60);
    const double now = Seconds();
    // Vsync paces a 60 Hz display already; a faster display, or none, is paced here.
    if (_nextPresent <= 0.0 || now > _nextPresent + step) _nextPresent = now;
    // At 60 frames a second, a frame due at 10.000 s but swapped at 10.005 s moves the due time to
    // 10.0167 s and waits about 11.7 ms, which recovers the delay.
    _nextPresent += step;
    const double wait = _nextPresent - Seconds();
    // Waits of half a millisecond or less are skipped, as a sleep may easily overrun by that much.
    if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

} // namespace Engine
