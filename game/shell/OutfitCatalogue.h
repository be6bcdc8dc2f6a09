#pragma once

#include "game/data/records/AvatarOutfitData.h"

#include <cstdint>
#include <vector>

namespace Zorvex::Project {

// What the menus need of the costume catalogue (the loot box, the debug overlay): the outfits, the
// ones owned, and marking one owned or new. The avatar's costume manager derives from this; the
// composition root hands it to the game controller.
class OutfitCatalogue {
public:
    virtual ~OutfitCatalogue() = default;
    virtual std::vector<Vimble::AvatarOutfitData> GetAvatarOutfits() const = 0;
    virtual std::vector<Vimble::AvatarOutfitData> GetAvatarOutfitsOwned() const = 0;
    virtual void AddAvatarOutfitToOwned(int32_t avatarOutfitId) = 0;
    virtual void AddOutfitToNew(int32_t outfitID) = 0;
    virtual void ClearAllAvatarOutfits() = 0;
};

} // namespace Zorvex::Project
