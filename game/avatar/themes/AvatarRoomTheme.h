#pragma once

#include "engine/core/Color.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/UserDefines.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
}

namespace Zorvex::Project {

class UnknownMembers;

// One dress of the avatar's room, a JSON record in the resource folder "AvatarThemes": the room
// picture, the background colour of the avatar renders, the selector's thumbnail, the menu music
// and the theme's own animation for each room event (Idle for none).
class AvatarRoomTheme {
public:
    AssetConstants::AvatarThemeID ID = AssetConstants::AvatarThemeID::Default;
    // Below "AvatarThemes/z_Images/"; empty: the pictures keep what they show.
    std::string mainBackgroundPath;
    Engine::Color avatarCamClearColor = Engine::Color::Clear();
    // None when the record names no thumbnail or its picture is missing.
    std::shared_ptr<Engine::Sprite> thumbnail;
    // The resource path the thumbnail was loaded from ("thumbnail" in the record).
    std::string thumbnailPath;
    // Empty: the default menu music.
    std::string menuMusicPath;
    UserDefines::AvatarAnimation ChangeOutfitAnim = UserDefines::AvatarAnimation::Idle;
    UserDefines::AvatarAnimation PreviewChangeAnim = UserDefines::AvatarAnimation::Idle;
    UserDefines::AvatarAnimation EasterEggAnim = UserDefines::AvatarAnimation::Idle;
    UserDefines::AvatarAnimation LootboxRewardAnim = UserDefines::AvatarAnimation::Idle;
    UserDefines::AvatarAnimation DirectPurchaseAnim = UserDefines::AvatarAnimation::Idle;
    UserDefines::AvatarAnimation CantAffordOutfitAnim = UserDefines::AvatarAnimation::Idle;
    UserDefines::AvatarAnimation ChangeAvatarThemeAnim = UserDefines::AvatarAnimation::Idle;

    // The theme's animation for a room event ("ChangeOutfit"... exact letter case); Idle for any
    // other name or when the theme gives none.
    UserDefines::AvatarAnimation GetThemeAnimationsForEvent(std::string_view animEvent) const;

    // Members by the field names; "ID" and the animations by name, "avatarCamClearColor" as six or
    // eight hex digits (red, green, blue, alpha), "thumbnail" as a resource path (kept in
    // thumbnailPath; the sprite is not loaded here). Throws RecordJsonError naming the member;
    // unknown members go to `unknown`. "ID" is required.
    static AvatarRoomTheme ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);
    // ReadJson, then the thumbnail sprite loaded from its path; none when the record is invalid
    // (logged with `source`).
    static std::shared_ptr<AvatarRoomTheme> FromJson(const nlohmann::ordered_json& json, std::string_view source);
};

} // namespace Zorvex::Project
