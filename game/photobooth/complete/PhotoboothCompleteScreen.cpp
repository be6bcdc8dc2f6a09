#include "game/photobooth/complete/PhotoboothCompleteScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace Zorvex::Project {

void PhotoboothCompleteScreen::SetParts(const Parts&) {}
int PhotoboothCompleteScreen::HighestPictureNumber(const std::filesystem::path&) { return 0; }
void PhotoboothCompleteScreen::Init(const std::string&, int, int) {}
void PhotoboothCompleteScreen::OnRestartFlowButtonClicked() {}
void PhotoboothCompleteScreen::OnViewCreate() {}
void PhotoboothCompleteScreen::OnViewDestroy() {}
void PhotoboothCompleteScreen::OnApplicationPause(bool) {}
int PhotoboothCompleteScreen::GetPhotoboothCreationCount() const { return 0; }
void PhotoboothCompleteScreen::RefreshAndroidGallery() {}
void PhotoboothCompleteScreen::ShowError(const std::string&) {}
Engine::Routine PhotoboothCompleteScreen::DelayedBannerShow() { co_return; }

} // namespace Zorvex::Project
