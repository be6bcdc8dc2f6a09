#include "game/photobooth/capture/PhotoboothCustomPhotoItem.h"

#include "engine/ui/PointerEventData.h"

namespace Zorvex::Project {

void PhotoboothCustomPhotoItem::OnBeginDrag(Engine::PointerEventData&) {}
void PhotoboothCustomPhotoItem::OnDrag(Engine::PointerEventData&) {}
void PhotoboothCustomPhotoItem::OnEndDrag(Engine::PointerEventData&) {}

} // namespace Zorvex::Project
