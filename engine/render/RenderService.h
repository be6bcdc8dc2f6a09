#pragma once

#include "engine/core/SceneService.h"

#include <vector>

namespace Engine {

class Camera;
class RenderBackend;
class Scene;
class Texture2D;

// Draws the scene's cameras (a scene service: scene.Service<RenderService>()). Headless drawing is
// the clear alone: a camera with solid-colour or skybox clear flags fills its pixel rectangle
// with its background colour; depth-only and no-clear cameras leave the pixels as they were. A
// window backend draws the same targets with real pixels.
//
// In the Render phase every enabled camera with a target texture is drawn, from low depth to high.
class RenderService : public SceneService {
public:
    explicit RenderService(Scene& scene);

    // Into the camera's target texture; nothing for a screen camera.
    void RenderCamera(Camera& camera);
    // The screen as it would show now: transparent black, then every enabled screen camera
    // (no target texture) from low depth to high. `screen` is resized to the screen when it differs.
    void DrawScreen(Texture2D& screen);

    int FramesRendered() const { return _frames; }

    // A GPU renderer drawing the same targets and screen with real pixels (null: headless again).
    // Not owned: the caller keeps it alive while set.
    void SetBackend(RenderBackend* backend) { _backend = backend; }
    RenderBackend* Backend() const { return _backend; }

    void OnPhase(FramePhase phase) override;

private:
    void CamerasByDepth(bool withTarget);
    static void Clear(Camera& camera, Texture2D& target);

    Scene& _scene;
    std::vector<Camera*> _ordered;  // reused each frame
    RenderBackend* _backend = nullptr;
    int _frames = 0;
};

} // namespace Engine
