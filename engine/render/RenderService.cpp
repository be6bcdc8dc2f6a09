/*
 * Draws cameras in depth order, by plain clears or through the backend when one is set. The
 * constructor subscribes to the Render phase, where cameras with a target texture are drawn;
 * screen cameras are drawn only when DrawScreen is called. Both paths refill the same camera list,
 * so one must be done walking it before the other starts.
 */
#include "engine/render/RenderService.h"

#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RenderService::RenderService(Scene& scene) : _scene(scene) { scene.SubscribePhase(FramePhase::Render, *this); }

Color RenderService::ClearColor(const Camera& camera) const {
    if (camera.ClearFlags() == CameraClearFlags::Skybox && _skybox && _skybox->HasProperty(Material::MAIN_COLOR))
        return _skybox->GetColor(Material::MAIN_COLOR);
    return camera.BackgroundColor();
}

// Other clear flags return before any pixel is touched, which lets an overlay camera keep what
// lower depths drew.
void RenderService::Clear(Camera& camera, Texture2D& target) const {
    if (camera.ClearFlags() != CameraClearFlags::SolidColor && camera.ClearFlags() != CameraClearFlags::Skybox) return;
    const Rect rect = camera.PixelRect();
    // Edges are rounded rather than the size, so rectangles that share an edge meet without a gap:
    // an edge at 50.5 ends one at 51 and starts the next at 51. Clamping keeps the fill inside the
    // texture.
    const int x0 = std::clamp(static_cast<int>(std::lround(rect.x)), 0, target.Width());
    const int y0 = std::clamp(static_cast<int>(std::lround(rect.y)), 0, target.Height());
    const int x1 = std::clamp(static_cast<int>(std::lround(rect.x + rect.width)), 0, target.Width());
    const int y1 = std::clamp(static_cast<int>(std::lround(rect.y + rect.height)), 0, target.Height());
    const Color32 fill = Color32::From(ClearColor(camera));
    const std::span<Color32> pixels = target.RawPixels();
    for (int y = y0; y < y1; ++y) {
        const auto row = pixels.begin() + static_cast<ptrdiff_t>(y) * target.Width();
        std::fill(row + x0, row + x1, fill);
    }
}

void RenderService::RenderCamera(Camera& camera) {
    const auto& target = camera.TargetTexture();
    if (!target) return;
    // The backend both draws and reads back into the target, so the clear below is skipped.
    if (_backend) {
        _backend->RenderCameraToTexture(camera);
        return;
    }
    Clear(camera, target->Pixels());
    target->Pixels().Apply();
}

void RenderService::CamerasByDepth(bool withTarget) {
    _ordered.clear();
    for (Camera* camera : _scene.Service<CameraRegistry>().Cameras())
        if (camera->IsActiveAndEnabled() && (camera->TargetTexture() != nullptr) == withTarget)
            _ordered.push_back(camera);
    // Stable, so cameras of equal depth keep the registry's order and the later one ends up on
    // top.
    std::stable_sort(_ordered.begin(), _ordered.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

void RenderService::DrawScreen(Texture2D& screen) {
    const Screen& display = _scene.Service<Screen>();
    // A texture of the right size still holds its old picture and has to be wiped, as screen
    // cameras may not cover every pixel.
    if (screen.Width() != display.Width() || screen.Height() != display.Height())
        (void)screen.Reinitialize(display.Width(), display.Height());
    else
        std::ranges::fill(screen.RawPixels(), Color32(0, 0, 0, 0));
    // A false return falls through to the plain clears.
    if (_backend && _backend->ReadScreen(screen)) {
        screen.Apply();
        return;
    }
    CamerasByDepth(false);
    for (Camera* camera : _ordered) Clear(*camera, screen);
    screen.Apply();
}

void RenderService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    CamerasByDepth(true);
    for (Camera* camera : _ordered) RenderCamera(*camera);
    // Counts Render phases, including those in which no camera had a target.
    ++_frames;
}

} // namespace Engine
