#include "game/photobooth/capture/WebcamTextureHelper.h"

#include "engine/platform/ICameraDevice.h"
#include "engine/platform/PlatformService.h"

namespace Zorvex::Project {

Engine::ICameraDevice& WebcamTextureHelper::Device() const { return Engine::PlatformService<Engine::ICameraDevice>(GetScene()); }
void WebcamTextureHelper::Init() {}
void WebcamTextureHelper::CameraEnabler(bool) {}
void WebcamTextureHelper::CapturePhoto() {}
void WebcamTextureHelper::FlipCamera() {}
void WebcamTextureHelper::SetupFlash() {}
void WebcamTextureHelper::SwapFlash() {}
bool WebcamTextureHelper::IsFrontCamera() const { return false; }
bool WebcamTextureHelper::HasCamera() const { return false; }
Engine::CameraResolution WebcamTextureHelper::ResolutionFor(float) { return {}; }
void WebcamTextureHelper::OnDestroy() {}
void WebcamTextureHelper::CameraSetup() {}
void WebcamTextureHelper::ResolutionSetup() {}
void WebcamTextureHelper::OnStart() {}
void WebcamTextureHelper::OnPhoto(std::optional<Engine::Texture2D>) {}
void WebcamTextureHelper::ListenForPreview(bool) {}
void WebcamTextureHelper::FitPreview() {}

} // namespace Zorvex::Project
