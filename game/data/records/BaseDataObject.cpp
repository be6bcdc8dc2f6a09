/*
 * Turns icon paths into textures and sprites on first request and keeps them in the object. A
 * sprite is built from its texture getter, which loads through GetResourcePath and LoadCopy unless
 * a texture is already held. A failed load leaves the member null, so the next call tries again.
 */
#include "game/data/records/BaseDataObject.h"

#include "engine/core/Rect.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/Resources.h"

namespace Zorvex::Vimble {

namespace {

// The search resumes at the cut, where the following text has moved up. The part must not be
// empty, or the loop would never end.
void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

} // namespace

std::string BaseDataObject::GetResourcePath(std::string_view strPath) {
    constexpr std::string_view folder = "Resources/";
    const size_t last = strPath.rfind(folder);
    if (last == std::string_view::npos) return std::string(strPath);
    // The cut keeps the folder name, which the next step removes:
    // "A/Resources/B/Resources/UI/Icon.png" becomes "Resources/UI/Icon.png", then "UI/Icon.png"
    // and finally "UI/Icon".
    std::string path(strPath.substr(last));
    RemoveAll(path, folder);
    for (const std::string_view extension : {".png", ".jpg", ".tga"}) RemoveAll(path, extension);
    return path;
}

// Once a texture is held, later changes to Icon have no effect on it.
BaseDataObject::TexturePtr BaseDataObject::Texture() {
    if (!_texture) _texture = LoadCopy(Icon);
    return _texture;
}

BaseDataObject::TexturePtr BaseDataObject::LockedTexture() {
    if (!_lockedTexture) _lockedTexture = LoadCopy(LockedIcon);
    return _lockedTexture;
}

BaseDataObject::SpritePtr BaseDataObject::Sprite() {
    // A texture set directly is used here, but setting one later does not alter a sprite already
    // made.
    if (!_sprite) _sprite = WholePicture(Texture());
    return _sprite;
}

BaseDataObject::SpritePtr BaseDataObject::LockedSprite() {
    if (!_lockedSprite) _lockedSprite = WholePicture(LockedTexture());
    return _lockedSprite;
}

BaseDataObject::TexturePtr BaseDataObject::LoadCopy(const std::string& iconPath) {
    if (iconPath.empty()) return nullptr;
    const std::string path = GetResourcePath(iconPath);
    const auto loaded = Engine::Resources::Load<Engine::Texture2D>(path);
    if (!loaded) return nullptr;
    // A texture of our own, so the packaged one can be let go at once.
    auto copy = std::make_shared<Engine::Texture2D>(loaded->Width(), loaded->Height(), loaded->Name());
    copy->SetPixels32(loaded->RawPixels());
    copy->Apply();
    // Must follow SetPixels32, which reads the loaded picture's pixels.
    Engine::Resources::Unload(path);
    return copy;
}

BaseDataObject::SpritePtr BaseDataObject::WholePicture(const TexturePtr& texture) {
    if (!texture) return nullptr;
    const Engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Engine::Sprite::Create(texture, whole, {0.0f, 0.0f});
}

} // namespace Zorvex::Vimble
