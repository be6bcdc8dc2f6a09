#pragma once

#include "engine/core/SceneService.h"
#include "game/data/records/AvatarOutfitData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The costume catalogue: the outfits of the local database, the ones the player owns ("OwnedAvatarOutfits",
// ids joined by ':'), the ones still marked new ("NewAvatarOutfits") and the one worn ("Avatar_Costume").
// One per game, kept by the scene for the life of the app.
class CostumeManager : public Engine::SceneService {
public:
    // The active scene's manager, made on first use.
    static CostumeManager& Instance();

    // Every outfit, in table order; empty when the table is missing.
    std::vector<Vimble::AvatarOutfitData> GetAvatarOutfits() const;
    // The owned outfits, in table order.
    std::vector<Vimble::AvatarOutfitData> GetAvatarOutfitsOwned() const;
    // The owned outfit whose template the worn costume names (its text before the first '_'), else the
    // catalogue's "Generic" outfit; a default record when there is neither.
    Vimble::AvatarOutfitData GetEquippedOutfit() const;
    // Appends the id to the owned list (again when present) and writes it to the store at once.
    void AddAvatarOutfitToOwned(int32_t avatarOutfitId);
    void AddOutfitToNew(int32_t outfitID);
    // Forgets every owned outfit; new-outfit marks stay.
    void ClearAllAvatarOutfits();

    // The ids of a ':'-joined list; pieces that are not ids are skipped.
    static std::vector<int32_t> ParseIds(std::string_view list);

private:
    void Append(std::string_view key, int32_t id);
};

} // namespace Zorvex::Project
