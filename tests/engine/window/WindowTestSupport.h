#pragma once

#include "engine/core/Color.h"
#include "engine/image/Texture2D.h"
#include "engine/window/Window.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace WindowTesting {

// A hidden window for a test, on SDL's offscreen driver (EGL, Mesa's software OpenGL), or on the
// driver KORVO_TEST_VIDEO_DRIVER names. None when no GL 3.3 context can be made: the test skips then.
inline std::unique_ptr<Engine::Window> OpenHiddenWindow(int width, int height) {
    const char* driver = std::getenv("KORVO_TEST_VIDEO_DRIVER");
    setenv("SDL_VIDEODRIVER", driver && *driver ? driver : "offscreen", 1);
    Engine::Window::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.vsync = false;
    return Engine::Window::Open(settings);
}

// How far apart two colours are, the largest channel difference in 0..255.
inline int Distance(Engine::Color32 a, Engine::Color32 b) {
    const int d[3] = {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)};
    return std::max(d[0], std::max(d[1], d[2]));
}

// Pixels in a box around (x, y) that differ from `background` by more than `tolerance`.
inline int PixelsUnlike(const Engine::Texture2D& frame, int x0, int y0, int x1, int y1, Engine::Color32 background,
                        int tolerance = 40) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Distance(frame.GetPixel32(x, y), background) > tolerance) ++count;
    return count;
}

// With KORVO_CAPTURE_DIR set, the frame is kept there as <name>.png for a person to look at.
inline void KeepForLooking(const Engine::Texture2D& frame, const std::string& name) {
    const char* folder = std::getenv("KORVO_CAPTURE_DIR");
    if (!folder || !*folder) return;
    const std::vector<uint8_t> png = frame.EncodeToRgbPNG();
    std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

} // namespace WindowTesting
