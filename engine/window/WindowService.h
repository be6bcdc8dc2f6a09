#pragma once

#include "engine/core/SceneService.h"

#include <memory>

namespace Engine {

class GlRenderer;
class Scene;
class Window;

// A scene shown in a window (a scene service the window build installs with SetService). At the
// end of every frame it draws the frame with its GlRenderer, presents it paced to the screen's
// target frame rate, and hands the window's events to the scene (input for the next frame, screen
// size and dpi, focus). Closing the window is a request the run loop reads (CloseRequested).
class WindowService final : public SceneService {
public:
    WindowService(Scene& scene, std::unique_ptr<Window> window);
    ~WindowService() override;
    WindowService(const WindowService&) = delete;
    WindowService& operator=(const WindowService&) = delete;

    Window& GetWindow() { return *_window; }
    GlRenderer& Renderer() { return *_renderer; }
    bool CloseRequested() const;

    void OnPhase(FramePhase phase) override;

private:
    void Pump();

    Scene& _scene;
    std::unique_ptr<Window> _window;
    std::unique_ptr<GlRenderer> _renderer;  // after the window: goes before its GL context
};

} // namespace Engine
