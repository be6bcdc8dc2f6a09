#pragma once

#include "engine/core/Color.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/AvatarOutfitData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ObjectRenderer3D;
}

namespace Zorvex::Project {

class AvatarCustom;

// What the costume pages ask of the avatar, the catalogue and the room theme while they render
// thumbnails: one place for the calls into those classes.
class ThumbnailAvatar {
public:
    ThumbnailAvatar() = delete;

    // "<template>_<Boy|Girl>" (Girl only for Girl).
    static std::string CostumeId(const Vimble::AvatarOutfitData& outfit, UserDefines::Gender gender);
    // Costume rebuilt on the given render layer, selected team, expression 0, then the stored skin
    // and hair. Nothing without an avatar.
    static void Dress(AvatarCustom* avatar, const Vimble::AvatarOutfitData& outfit, UserDefines::Gender gender, int layer);
    // The pose through the renderer's avatar-animation player (nothing without one).
    static void Pose(Engine::ObjectRenderer3D* renderer, AvatarCustom* avatar, UserDefines::AvatarPose pose);
    // The current room theme's tile colour.
    static Engine::Color BackgroundColor();
    static std::vector<int32_t> NewOutfits();
    static bool IsOwned(const Vimble::AvatarOutfitData& outfit);
    // Takes the outfit off the new-outfit list.
    static void MarkSeen(int32_t outfitId);

    // The colour a thumbnail takes from a stored colour text: the table's entry 6 for "Generic_Boy"
    // and entry 2 for every other costume when nothing is stored, the colour when the text is "#"
    // and six or eight hex digits, else none (the avatar's colour stays).
    static std::optional<Engine::Color> StoredColour(std::string_view stored, std::string_view costumeId,
                                                     const std::vector<Engine::Color>& table);
    // "#RRGGBB" or "#RRGGBBAA", either letter case.
    static std::optional<Engine::Color> ParseHtmlColour(std::string_view text);
};

} // namespace Zorvex::Project
