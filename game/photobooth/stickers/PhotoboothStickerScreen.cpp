#include "game/photobooth/stickers/PhotoboothStickerScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/input/RotationGestureRecognizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/photobooth/stickers/CheckForSaveOverlay.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"
#include "game/photobooth/stickers/PhotoboothStickerItem.h"
#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"

namespace Zorvex::Project {

PhotoboothStickerScreen::PhotoboothStickerScreen() = default;
PhotoboothStickerScreen::~PhotoboothStickerScreen() = default;

void PhotoboothStickerScreen::SetParts(const Parts&) {}
int PhotoboothStickerScreen::NextCreationNumber(const std::string&, int stored) { return stored + 1; }
std::string PhotoboothStickerScreen::StickerCountText(int) { return {}; }
void PhotoboothStickerScreen::OnHomeButtonClicked() {}
void PhotoboothStickerScreen::OnStickerButtonClicked() {}
void PhotoboothStickerScreen::OnCloseStickerButtonClicked() {}
void PhotoboothStickerScreen::OnAcceptButtonClicked() {}
void PhotoboothStickerScreen::OnStickerPlacedClicked() {}
void PhotoboothStickerScreen::OnDeleteStickerPlacedClicked() {}
void PhotoboothStickerScreen::OnItemSelected(const std::shared_ptr<PhotoboothStickerData>&) {}
void PhotoboothStickerScreen::OnItemMovePressed(PhotoboothStickerItem&) {}
PhotoboothStickerItem* PhotoboothStickerScreen::CurrentItem() const { return _currentItem.Get(); }
int PhotoboothStickerScreen::StickersOnPicture() const { return 0; }
CheckForSaveOverlay* PhotoboothStickerScreen::CheckForSave() const { return _checkForSaveOverlay.Get(); }
void PhotoboothStickerScreen::OnViewCreate() {}
void PhotoboothStickerScreen::OnViewStart() {}
void PhotoboothStickerScreen::OnViewDestroy() {}
void PhotoboothStickerScreen::OnUpdate() {}
void PhotoboothStickerScreen::BuildStickerMenu() {}
void PhotoboothStickerScreen::AddItemListeners() {}
void PhotoboothStickerScreen::UpdateStickerCountText() {}
void PhotoboothStickerScreen::ForceCloseStickerButton() {}
void PhotoboothStickerScreen::OnItemPlaced(PhotoboothStickerItem&) {}
void PhotoboothStickerScreen::OnItemRemoved(PhotoboothStickerItem&) {}
void PhotoboothStickerScreen::EnableStickerSetup(bool) {}
void PhotoboothStickerScreen::ItemMoveEnabler(bool) {}
void PhotoboothStickerScreen::UIEnabler(bool) {}
void PhotoboothStickerScreen::AnalyticsTrackingEnd(std::string_view, std::string_view, std::string_view) {}
void PhotoboothStickerScreen::EndEditScreenEvent() {}
void PhotoboothStickerScreen::OnRotation(Engine::RotationGestureRecognizer&) {}
void PhotoboothStickerScreen::OnCaptureSaved(bool) {}
Engine::Routine PhotoboothStickerScreen::ProcessScreenshot(int) { co_return; }

} // namespace Zorvex::Project
