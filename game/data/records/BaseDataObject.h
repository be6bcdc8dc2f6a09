#pragma once

#include "game/data/records/RecordJson.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace Engine {
class Sprite;
class Texture2D;
}

namespace Zorvex::Vimble {

// A titled object with an icon and a locked icon, both packaged pictures. The textures and
// pictures are made from the icon paths the first time they are read, and may be set directly.
class BaseDataObject {
public:
    using TexturePtr = std::shared_ptr<Engine::Texture2D>;
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    std::string Id;
    std::string Title;
    std::string Icon;        // path of the icon picture
    std::string LockedIcon;  // path of the locked icon picture

    // A copy of the packaged picture at GetResourcePath(Icon); none when the path is empty or
    // nothing loads (then asked again next time).
    TexturePtr Texture();
    TexturePtr LockedTexture();
    // The whole texture as a picture, pivot at its lower-left corner.
    SpritePtr Sprite();
    SpritePtr LockedSprite();
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    void SetLockedTexture(TexturePtr texture) { _lockedTexture = std::move(texture); }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    void SetLockedSprite(SpritePtr sprite) { _lockedSprite = std::move(sprite); }

    // A path into a "Resources/" folder ("Assets/Resources/UI/Icon.png") becomes its resource path
    // ("UI/Icon"): from the last "Resources/" on, without any "Resources/", ".png", ".jpg" or
    // ".tga". A path without "Resources/" comes back unchanged.
    static std::string GetResourcePath(std::string_view strPath);

    static constexpr auto JsonMembers() {
        using T = BaseDataObject;
        return std::tuple{
            JsonMember<T, std::string>{"id", &T::Id},
            JsonMember<T, std::string>{"title", &T::Title},
            JsonMember<T, std::string>{"icon", &T::Icon},
            JsonMember<T, std::string>{"locked_icon", &T::LockedIcon},
        };
    }

private:
    static TexturePtr LoadCopy(const std::string& iconPath);
    static SpritePtr WholePicture(const TexturePtr& texture);

    TexturePtr _texture;
    TexturePtr _lockedTexture;
    SpritePtr _sprite;
    SpritePtr _lockedSprite;
};

} // namespace Zorvex::Vimble
