#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The outfit-id lists of the preferences ("OwnedAvatarOutfits", "NewAvatarOutfits"): decimal ids
// joined by ':'.
class OutfitIdList {
public:
    OutfitIdList() = delete;

    // The ids in order; pieces that are not ids are skipped.
    static std::vector<int32_t> Parse(std::string_view list);
};

} // namespace Zorvex::Project
