#pragma once

#include "engine/core/SceneService.h"
#include "engine/platform/ICameraDevice.h"

#include <vector>

namespace Engine {

// The desktop has no camera: the game takes its no-camera paths. A photo asked for anyway arrives,
// empty, at the next frame's input step.
class DesktopCameraDevice final : public ICameraDevice {
public:
    // Steps in the scene's input step: install it as the scene's ICameraDevice service.
    explicit DesktopCameraDevice(Scene& scene);

    int CameraCount() const override { return 0; }
    const CameraInfo* Info(int) const override { return nullptr; }
    int CurrentCamera() const override { return NoCamera; }
    bool SetCurrentCamera(int index) override;
    FlashMode GetFlashMode() const override { return FlashMode::Off; }
    void SetFlashMode(FlashMode) override {}
    CameraResolution PhotoResolution() const override { return {}; }
    void SetPhotoResolution(CameraResolution) override {}
    CameraResolution PreviewResolution() const override { return {}; }
    void SetPreviewResolution(CameraResolution) override {}
    void StartPreview() override {}
    void PausePreview() override {}
    void Release() override {}
    bool IsPreviewing() const override { return false; }
    const Texture2D* PreviewTexture() const override { return nullptr; }
    void TakePhoto(PhotoTaken taken) override;

    void OnPhase(FramePhase phase) override;

private:
    std::vector<PhotoTaken> _pending;
    std::vector<PhotoTaken> _answering;
};

} // namespace Engine
