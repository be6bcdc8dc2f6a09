/*
 * Runs a scene's window from the end-of-frame phase: the finished frame is drawn, shown and paced
 * before new events are pumped, so the drawable size and the screen area stay as they were for the
 * whole drawing step.
 */
#include "engine/window/WindowService.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/TrueTypeFont.h"
#include "engine/window/Window.h"

namespace Engine {

// The window may not be null: Pump calls into it before the constructor returns.
WindowService::WindowService(Scene& scene, std::unique_ptr<Window> window)
    : _scene(scene), _window(std::move(window)),
      _renderer(std::make_unique<GlRenderer>(scene, TrueTypeFont::LoadDejaVu(false), TrueTypeFont::LoadDejaVu(true))) {
    scene.SubscribePhase(FramePhase::EndOfFrame, *this);
    Pump();  // the screen's size and dpi from the start
}

// Defined here because the unique_ptr members need Window and GlRenderer as complete types.
WindowService::~WindowService() = default;

bool WindowService::CloseRequested() const { return _window->CloseRequested(); }

void WindowService::Pump() {
    _window->PumpEvents(Input::Of(_scene), _scene.Service<Screen>(), _scene.Service<Application>());
}

void WindowService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    const glm::ivec2 size = _window->DrawableSize();
    const ScreenFit::Area& area = _window->ScreenArea();
    _renderer->DrawFrame(size.x, size.y, area.x, area.y, area.width, area.height);
    _window->Present(_scene.Service<Screen>().TargetFrameRate());
    _renderer->LimitFramesInFlight();
    // Events now take effect at the start of the next frame.
    Pump();
}

} // namespace Engine
