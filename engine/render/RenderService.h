#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneService.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Material;
class RenderBackend;
class Scene;
class Texture2D;

// Draws the scene's cameras (a scene service: scene.Service<RenderService>()). Headless drawing is
// the clear alone: a camera with solid-colour or skybox clear flags fills its pixel rectangle
// with its clear colour; depth-only and no-clear cameras leave the pixels as they were. A window
// backend draws the same targets with real pixels.
//
// The scene's sky is a material: cameras that clear to the skybox clear to its main colour
// ("_Color"); without a sky (or a colour in it) they clear to their background colour.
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

    const std::shared_ptr<const Material>& Skybox() const { return _skybox; }
    void SetSkybox(std::shared_ptr<const Material> sky) { _skybox = std::move(sky); }
    // What the camera's pixels start as before anything is drawn.
    Color ClearColor(const Camera& camera) const;

    // A GPU renderer drawing the same targets and screen with real pixels (null: headless again).
    // Not owned: the caller keeps it alive while set.
    void SetBackend(RenderBackend* backend) { _backend = backend; }
    RenderBackend* Backend() const { return _backend; }

    void OnPhase(FramePhase phase) override;

private:
    void CamerasByDepth(bool withTarget);
    void Clear(Camera& camera, Texture2D& target) const;

    Scene& _scene;
    std::vector<Camera*> _ordered;  // reused each frame
    RenderBackend* _backend = nullptr;
    std::shared_ptr<const Material> _skybox;
    int _frames = 0;
};

} // namespace Engine
