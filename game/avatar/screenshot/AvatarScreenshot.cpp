#include "game/avatar/screenshot/AvatarScreenshot.h"

#include "engine/image/Texture2D.h"

namespace Zorvex::Project {

void AvatarScreenshot::SetHiddenObjects(std::vector<Engine::SceneObject*>) {}
void AvatarScreenshot::SetCoverObjects(std::vector<Engine::SceneObject*>) {}
void AvatarScreenshot::StartScreenCapture() {}
Engine::Routine AvatarScreenshot::CameraRoutine() { co_return; }
Engine::Routine AvatarScreenshot::InternalScreenCapture() { co_return; }
bool AvatarScreenshot::HasStoragePermission() const { return false; }
void AvatarScreenshot::RequestStoragePermission() {}
Engine::Routine AvatarScreenshot::DelayedTransition() { co_return; }
bool AvatarScreenshot::SaveLastScreenshot() { return false; }
void AvatarScreenshot::RefreshDeviceGallery() {}
void AvatarScreenshot::SetHiddenObjectsVisible(bool) {}
void AvatarScreenshot::SetCoverObjectsVisible(bool) {}
std::string AvatarScreenshot::FileNameFor(Engine::LocalDateTime) { return {}; }
void AvatarScreenshot::PictureSizeFor(int screenWidth, int screenHeight, int& width, int& height) {
    width = screenWidth;
    height = screenHeight;
}
void AvatarScreenshot::OnCreate() {}
void AvatarScreenshot::OnApplicationPause(bool) {}
void AvatarScreenshot::OnDestroy() {}
Engine::LocalDateTime AvatarScreenshot::Now() const { return {}; }

} // namespace Zorvex::Project
