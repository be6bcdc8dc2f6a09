#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"

#include "engine/image/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"

namespace Zorvex::Project {

void PhotoboothStickerItemButton::SetParts(const Parts& parts) {
    _button = parts.button;
    _icon = parts.icon;
}

void PhotoboothStickerItemButton::Init(std::shared_ptr<Engine::Sprite>) {}

Engine::Button* PhotoboothStickerItemButton::GetButton() const { return _button.Get(); }

void PhotoboothStickerItemButton::OnCreate() {}
void PhotoboothStickerItemButton::OnDestroy() {}
void PhotoboothStickerItemButton::OnClicked() {}

} // namespace Zorvex::Project
