/*
 * Runs the scene's camera device for a live preview and single photos. Init chooses a camera, sets
 * its sizes and flash and starts the preview; the device's PreviewStarted event then leads to
 * OnPreviewStart, which puts the live texture on the image and raises OnCameraReady. CapturePhoto
 * answers through OnPhotoCaptured, with null on failure. The image borrows the device's texture,
 * so shutting down clears the image before it releases the device.
 */
#include "game/photobooth/capture/WebcamTextureHelper.h"

#include "engine/core/Scene.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/ICameraDevice.h"
#include "engine/platform/PlatformService.h"
#include "game/ui/widgets/UIUtils.h"

#include <utility>

namespace Zorvex::Project {

Engine::ICameraDevice& WebcamTextureHelper::Device() const {
    return Engine::PlatformService<Engine::ICameraDevice>(GetScene());
}

Engine::CameraResolution WebcamTextureHelper::ResolutionFor(float diagonalInches) {
    return diagonalInches < LargeScreenInches ? Engine::CameraResolution{1280, 720} : Engine::CameraResolution{1920, 1080};
}

bool WebcamTextureHelper::HasCamera() const { return Device().HasCamera(); }

bool WebcamTextureHelper::IsFrontCamera() const {
    const Engine::ICameraDevice& device = Device();
    return device.HasCamera() && device.CurrentCamera() == device.FrontCamera();
}

void WebcamTextureHelper::Init() {
    Device().Release();
    // The image stays hidden until OnPreviewStart has a picture for it.
    if (Engine::RawImage* preview = _rawImage.Get()) preview->SetEnabled(false);
    CameraSetup();
    SetupFlash();
    CameraEnabler(true);
}

void WebcamTextureHelper::CameraSetup() {
    Engine::ICameraDevice& device = Device();
    if (device.HasCamera()) device.Release();
    const int front = device.FrontCamera();
    device.SetCurrentCamera(front != Engine::ICameraDevice::NoCamera ? front : device.RearCamera());
    // Asked again after the choice, since a device with neither a front nor a rear camera leaves
    // none to size.
    if (device.HasCamera()) ResolutionSetup();
}

void WebcamTextureHelper::ResolutionSetup() {
    Engine::ICameraDevice& device = Device();
    if (!device.HasCamera()) return;
    const Engine::CameraResolution resolution = ResolutionFor(UI::UIUtils::DeviceDiagonalSizeInInches(GetScene()));
    device.SetPhotoResolution(resolution);
    device.SetPreviewResolution(resolution);
}

void WebcamTextureHelper::SetupFlash() {
    Engine::ICameraDevice& device = Device();
    if (!device.HasCamera()) return;
    // The front camera turns the flash off but leaves _flashTriggered alone, so flash on, flip to
    // front, flip back ends with the flash on again where it is supported.
    if (device.IsFrontFacing()) {
        device.SetFlashMode(Engine::FlashMode::Off);
    } else if (device.FlashSupported()) {
        device.SetFlashMode(_flashTriggered ? Engine::FlashMode::On : Engine::FlashMode::Off);
    }
}

void WebcamTextureHelper::ListenForPreview(bool listen) {
    // Keeps the subscription single: a second Init without a stop in between adds no second
    // handler.
    if (listen == _listening) return;
    // A camera that is gone with the scene has no listeners left to remove.
    Engine::ICameraDevice* device = listen ? &Device() : GetScene().FindService<Engine::ICameraDevice>();
    _listening = listen;
    if (!device) return;
    if (listen)
        device->PreviewStarted += {this, &WebcamTextureHelper::OnPreviewStart};
    else
        device->PreviewStarted -= {this, &WebcamTextureHelper::OnPreviewStart};
}

void WebcamTextureHelper::CameraEnabler(bool e) {
    if (!e) {
        ListenForPreview(false);
        // The preview texture goes with the camera; nothing may keep drawing it.
        if (Engine::RawImage* preview = _rawImage.Get()) preview->SetTexture(nullptr);
        if (Engine::ICameraDevice* device = GetScene().FindService<Engine::ICameraDevice>()) device->Release();
        return;
    }
    Engine::ICameraDevice& device = Device();
    if (!device.HasCamera()) return;
    // Subscribed before the start, so a PreviewStarted raised during StartPreview is not missed.
    ListenForPreview(true);
    device.StartPreview();
}

void WebcamTextureHelper::FitPreview() {
    const Engine::Texture2D* texture = Device().PreviewTexture();
    Engine::AspectRatioFitter* fitter = _fitter.Get();
    // The height check also guards the division below; 1280 x 720 gives about 1.78.
    if (!texture || !fitter || texture->Height() <= 0) return;
    fitter->SetAspectRatio(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

void WebcamTextureHelper::OnPreviewStart() {
    const Engine::Texture2D* texture = Device().PreviewTexture();
    // The pointer set here has an empty owner: it neither counts references nor deletes the
    // texture, and would dangle if the image kept it after the camera let the texture go.
    if (Engine::RawImage* preview = _rawImage.Get()) {
        // The camera owns its live picture; the image only borrows it until the camera is released.
        preview->SetTexture(texture ? std::shared_ptr<Engine::Texture2D>(std::shared_ptr<void>(), const_cast<Engine::Texture2D*>(texture))
                                    : nullptr);
        FitPreview();
        preview->SetEnabled(true);
    }
    OnCameraReady.Raise();
}

void WebcamTextureHelper::CapturePhoto() {
    Engine::ICameraDevice& device = Device();
    if (!device.HasCamera()) {
        // Raised before CapturePhoto returns, so listeners must be subscribed before the call.
        OnPhotoCaptured.Raise(nullptr);
        return;
    }
    // The callback can outlive this helper, so it tests the weak pointer before it touches this;
    // OnDestroy expires it.
    std::weak_ptr<bool> alive = _alive;
    device.TakePhoto([this, alive](std::optional<Engine::Texture2D> photo) {
        if (alive.expired()) return;
        OnPhoto(std::move(photo));
    });
}

void WebcamTextureHelper::OnPhoto(std::optional<Engine::Texture2D> photo) {
    OnPhotoCaptured.Raise(photo ? std::make_shared<Engine::Texture2D>(std::move(*photo)) : nullptr);
}

void WebcamTextureHelper::FlipCamera() {
    Engine::ICameraDevice& device = Device();
    device.PausePreview();
    if (device.CameraCount() > 1) {
        // Changing cameras gives the old one's live picture back; nothing may draw it meanwhile.
        if (Engine::RawImage* preview = _rawImage.Get()) preview->SetTexture(nullptr);
        const int next = device.IsFrontFacing() ? device.RearCamera() : device.FrontCamera();
        if (next != Engine::ICameraDevice::NoCamera) device.SetCurrentCamera(next);
    }
    // Sizes and flash are applied again because the camera in use may have changed; with a single
    // camera this just restarts its preview.
    ResolutionSetup();
    FitPreview();
    SetupFlash();
    device.StartPreview();
}

void WebcamTextureHelper::SwapFlash() {
    Engine::ICameraDevice& device = Device();
    if (!device.HasCamera() || !device.FlashSupported() || device.IsFrontFacing()) return;
    const Engine::FlashMode mode = _state == FlashState::Off ? Engine::FlashMode::On : Engine::FlashMode::Off;
    device.SetFlashMode(mode);
    _flashTriggered = mode == Engine::FlashMode::On;
    // Read back from the device, while _flashTriggered keeps what was asked for. If the device
    // stays off after a request for on, _state stays Off and the next press asks for on again.
    _state = device.GetFlashMode() != Engine::FlashMode::Off ? FlashState::On : FlashState::Off;
}

void WebcamTextureHelper::OnDestroy() {
    // Dropped first, so a photo delivered from here on is ignored.
    _alive.reset();
    ListenForPreview(false);
    if (Engine::RawImage* preview = _rawImage.Get()) preview->SetTexture(nullptr);
    if (Engine::ICameraDevice* device = GetScene().FindService<Engine::ICameraDevice>()) device->Release();
}

} // namespace Zorvex::Project
