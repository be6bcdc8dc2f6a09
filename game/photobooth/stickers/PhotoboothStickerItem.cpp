#include "game/photobooth/stickers/PhotoboothStickerItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"

namespace Zorvex::Project {

void PhotoboothStickerItem::SetParts(const Parts& parts) {
    _visualRepresentation = parts.visualRepresentation;
    _movePositionButton = parts.movePositionButton;
    _selectors = parts.selectors;
}

void PhotoboothStickerItem::Init(DataPtr data) { _data = std::move(data); }
void PhotoboothStickerItem::TouchableEnabler(bool) {}
void PhotoboothStickerItem::RaycastEnabler(bool) {}
void PhotoboothStickerItem::ForcePlaceItem() {}
void PhotoboothStickerItem::AllowMovement(bool) {}
bool PhotoboothStickerItem::Overlaps(const Engine::RectTransform&) const { return true; }
Engine::Image* PhotoboothStickerItem::Visual() const { return _visualRepresentation.Get(); }
Engine::Button* PhotoboothStickerItem::MoveButton() const { return _movePositionButton.Get(); }
Engine::SceneObject* PhotoboothStickerItem::Selectors() const { return _selectors.Get(); }
void PhotoboothStickerItem::OnCreate() {}
void PhotoboothStickerItem::OnDestroy() {}
void PhotoboothStickerItem::OnBeginDrag(Engine::PointerEventData&) {}
void PhotoboothStickerItem::OnDrag(Engine::PointerEventData&) {}
void PhotoboothStickerItem::OnEndDrag(Engine::PointerEventData&) {}
void PhotoboothStickerItem::OnMovePressed() {}

} // namespace Zorvex::Project
