#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/photobooth/capture/PhotoboothCustomPhotoItem.h"
#include "game/photobooth/capture/WebcamTextureHelper.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "game/ui/controls/UIButtonShifter.h"
#include "game/ui/widgets/DualIconSwitchHelper.h"

namespace Zorvex::Project {

void PhotoboothCameraSelectScreen::SetParts(const Parts&) {}
void PhotoboothCameraSelectScreen::SetHiddenWhileCapturing(std::vector<Engine::Selectable*>, std::vector<Engine::Graphic*>) {}
void PhotoboothCameraSelectScreen::Init(bool, std::shared_ptr<Engine::Sprite>) {}
void PhotoboothCameraSelectScreen::OnCameraAcceptClicked() {}
void PhotoboothCameraSelectScreen::OnCameraCancelClicked() {}
void PhotoboothCameraSelectScreen::OnCameraFlipClicked() {}
void PhotoboothCameraSelectScreen::OnCameraFlashClicked() {}
void PhotoboothCameraSelectScreen::OnPostCameraAcceptClicked() {}
void PhotoboothCameraSelectScreen::OnPostCameraDenyClicked() {}
void PhotoboothCameraSelectScreen::PhotoCapturedCallback(std::shared_ptr<Engine::Texture2D>) {}
void PhotoboothCameraSelectScreen::OnCameraReadyCallback() {}
glm::vec3 PhotoboothCameraSelectScreen::ClampImagesPosition(float x, float y, float z) const { return {x, y, z}; }
void PhotoboothCameraSelectScreen::UIEnabler(bool) {}
void PhotoboothCameraSelectScreen::AnalyticsTrackingEnd(std::string_view, std::string_view, std::string_view) {}
bool PhotoboothCameraSelectScreen::FitRearPhoto(Engine::Texture2D&) { return false; }
void PhotoboothCameraSelectScreen::OnViewCreate() {}
void PhotoboothCameraSelectScreen::OnViewDestroy() {}
void PhotoboothCameraSelectScreen::OnUpdate() {}

} // namespace Zorvex::Project
