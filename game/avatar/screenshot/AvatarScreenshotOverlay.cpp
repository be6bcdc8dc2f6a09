#include "game/avatar/screenshot/AvatarScreenshotOverlay.h"

#include "engine/image/Texture2D.h"

namespace Zorvex::Project {

void AvatarScreenshotOverlay::SetParts(const Parts&) {}
void AvatarScreenshotOverlay::SetDisplayImage(const std::shared_ptr<Engine::Texture2D>&) {}
void AvatarScreenshotOverlay::ShowSaveResult(bool written) { _saveResult = written; }
void AvatarScreenshotOverlay::AnimateInContent() {}
void AvatarScreenshotOverlay::AnimateInControls() {}
void AvatarScreenshotOverlay::OnCancelPressed() {}
void AvatarScreenshotOverlay::OnConfirmPressed() {}
void AvatarScreenshotOverlay::MinimizeContentToTray() {}
void AvatarScreenshotOverlay::OnSaveFinished() {}
void AvatarScreenshotOverlay::OnViewCreate() {}
void AvatarScreenshotOverlay::OnViewDestroy() {}
void AvatarScreenshotOverlay::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }
Engine::TweenHandle AvatarScreenshotOverlay::TweenAnimateIn() { return {}; }
Engine::TweenHandle AvatarScreenshotOverlay::TweenAnimateOut() { return {}; }
void AvatarScreenshotOverlay::PopOverlay() {}

} // namespace Zorvex::Project
