#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {
class ICameraDevice;
class Texture2D;
struct CameraResolution;
}

namespace Zorvex::Project {

// The camera behind the photo booth's live preview: picks the front camera first, sizes photo and
// preview by the screen (1280 x 720 under 6.5 inches, 1920 x 1080 from there up), shows the
// preview, keeps the player's flash choice for the rear camera and delivers photos.
class WebcamTextureHelper : public Engine::Component {
public:
    enum class FlashState : uint8_t { Off = 0, On = 1 };
    static constexpr float LargeScreenInches = 6.5f;

    // A photo, or none when there is no camera or the camera failed.
    Engine::Event<void(std::shared_ptr<Engine::Texture2D>)> OnPhotoCaptured;
    // The preview has started.
    Engine::Event<void()> OnCameraReady;

    // Template settings.
    void SetParts(Engine::RawImage* rawImage, Engine::AspectRatioFitter* fitter) {
        _rawImage = rawImage;
        _fitter = fitter;
    }
    Engine::RawImage* Preview() const { return _rawImage.Get(); }

    void Init();
    // false: stops listening for the preview and releases the camera; true: starts the preview
    // of the camera in use.
    void CameraEnabler(bool e);
    void CapturePhoto();
    void FlipCamera();
    void SetupFlash();
    void SwapFlash();
    bool IsFrontCamera() const;
    // Whether a camera is in use.
    bool HasCamera() const;
    FlashState State() const { return _state; }
    bool FlashTriggered() const { return _flashTriggered; }

    // The photo and preview size for a screen of that diagonal.
    static Engine::CameraResolution ResolutionFor(float diagonalInches);

    void OnDestroy() override;

private:
    Engine::ICameraDevice& Device() const;
    void CameraSetup();
    void ResolutionSetup();
    // The preview has started (not the engine's start hook, hence the name).
    void OnPreviewStart();
    void OnPhoto(std::optional<Engine::Texture2D> photo);
    void ListenForPreview(bool listen);
    void FitPreview();

    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Engine::AspectRatioFitter> _fitter;
    FlashState _state = FlashState::Off;
    bool _flashTriggered = false;
    bool _listening = false;
    // Raised photos must not reach a helper that is gone; the camera keeps its callback.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Zorvex::Project
