#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace Engine {

// The size the windowing system itself gives the current GL drawable. SDL's idea of a window's
// size runs ahead of the desktop's: it takes a full-screen request as done at once, whether or not
// a window manager is there to carry it out. Asked of X through GLX; none where that cannot be
// asked (no GLX context current: EGL, Wayland, the offscreen driver), and SDL's size stands.
class NativeDrawable {
public:
    NativeDrawable() = delete;

    static std::optional<glm::ivec2> CurrentSize();
};

} // namespace Engine
