#pragma once

#include "engine/core/Color.h"
#include "engine/platform/ICameraDevice.h"

#include <optional>
#include <vector>

namespace Engine {

// For tests: the cameras a test gives, each keeping its own flash mode and resolutions (1280 x 720
// until set). A started preview runs once the test calls DeliverPreviewStart; photos arrive on
// DeliverPhotos, filled with the photo colour at the photo resolution, or none when failing.
class ScriptedCameraDevice final : public ICameraDevice {
public:
    explicit ScriptedCameraDevice(std::vector<CameraInfo> cameras = {});

    int CameraCount() const override { return static_cast<int>(_cameras.size()); }
    const CameraInfo* Info(int index) const override;
    int CurrentCamera() const override { return _current; }
    bool SetCurrentCamera(int index) override;
    FlashMode GetFlashMode() const override;
    void SetFlashMode(FlashMode mode) override;
    CameraResolution PhotoResolution() const override;
    void SetPhotoResolution(CameraResolution resolution) override;
    CameraResolution PreviewResolution() const override;
    void SetPreviewResolution(CameraResolution resolution) override;
    void StartPreview() override;
    void PausePreview() override;
    void Release() override;
    bool IsPreviewing() const override { return _previewing; }
    const Texture2D* PreviewTexture() const override { return _preview ? &*_preview : nullptr; }
    void TakePhoto(PhotoTaken taken) override;

    // ---- the test's side ----
    bool IsStarting() const { return _starting; }
    // A started preview begins: the preview texture gets the preview size and PreviewStarted is raised.
    void DeliverPreviewStart();
    void DeliverPhotos();
    void SetPhotoFails(bool fails) { _photoFails = fails; }
    void SetPhotoColor(Color32 color) { _photoColor = color; }
    int PhotosAsked() const { return _photosAsked; }

private:
    struct Camera {
        CameraInfo info;
        FlashMode flash = FlashMode::Off;
        CameraResolution photo{1280, 720};
        CameraResolution preview{1280, 720};
    };
    Camera* Current();
    const Camera* Current() const;

    std::vector<Camera> _cameras;
    int _current = NoCamera;
    bool _starting = false;
    bool _previewing = false;
    std::optional<Texture2D> _preview;
    std::vector<PhotoTaken> _photos;
    bool _photoFails = false;
    Color32 _photoColor{255, 255, 255, 255};
    int _photosAsked = 0;
};

} // namespace Engine
