/*
 * Turns a sprite into a tappable menu entry. Init stores a record of the sprite and its name, and
 * a click passes that record to the listeners of OnSelected, which the sticker screen uses to
 * place a sticker.
 */
#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"

#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"

namespace Zorvex::Project {

void PhotoboothStickerItemButton::SetParts(const Parts& parts) {
    _button = parts.button;
    _icon = parts.icon;
}

void PhotoboothStickerItemButton::OnCreate() {
    if (Engine::Button* b = _button.Get()) b->OnClick().AddListener({this, &PhotoboothStickerItemButton::OnClicked});
}

void PhotoboothStickerItemButton::OnDestroy() {
    if (Engine::Button* b = _button.Get()) b->OnClick().RemoveListener({this, &PhotoboothStickerItemButton::OnClicked});
}

void PhotoboothStickerItemButton::OnClicked() {
    // A button without a sticker has nothing to offer.
    if (_data) OnSelected(_data);
}

void PhotoboothStickerItemButton::Init(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::Image* icon = _icon.Get();
    if (sprite) {
        if (icon) icon->SetSprite(sprite);
        GetSceneObject().SetName(sprite->Name());
        // A new record is made instead of changing the old one, because placed stickers share the
        // record they were given and must keep their picture and name.
        _data = std::make_shared<PhotoboothStickerData>(PhotoboothStickerData{sprite, sprite->Name()});
    }
    if (icon) icon->SetPreserveAspect(true);
}

Engine::Button* PhotoboothStickerItemButton::GetButton() const { return _button.Get(); }

} // namespace Zorvex::Project
