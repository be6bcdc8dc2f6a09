#pragma once

#include "engine/core/SceneService.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/AvatarOutfitData.h"
#include "game/shell/OutfitCatalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

// The costume catalogue: the outfits of the local database, the ones the player owns ("OwnedAvatarOutfits",
// ids joined by ':'), the ones still marked new ("NewAvatarOutfits") and the one worn ("Avatar_Costume").
// One per game, kept by the scene for the life of the app. It keeps no copy: every call reads the table
// and the preferences again. Lists are written through the preferences manager and saved at once, so
// what the player owns and wears survives a crash.
class CostumeManager : public Engine::SceneService, public OutfitCatalogue {
public:
    // The outfit every lookup falls back to.
    static constexpr std::string_view GenericTemplate = "Generic";

    // The active scene's manager, made on first use.
    static CostumeManager& Instance();

    // Every outfit, in table order; empty when the table is missing.
    std::vector<Vimble::AvatarOutfitData> GetAvatarOutfits() const override;
    int32_t GetAvatarOutfitCount() const;
    // The owned outfits, in table order, each once.
    std::vector<Vimble::AvatarOutfitData> GetAvatarOutfitsOwned() const override;
    bool IsOutfitOwned(const Vimble::AvatarOutfitData& pData) const;
    // The owned outfit whose template the worn costume names (its text before the first '_'), else the
    // catalogue's "Generic" outfit; none when the catalogue has neither.
    std::optional<Vimble::AvatarOutfitData> GetEquippedOutfit() const;
    // Stores "<template>_Boy" (Boy) or "<template>_Girl" (any other gender) for an owned template,
    // else the "Generic" costume of that gender.
    void SetEquippedOutfit(std::string_view pOutfit, UserDefines::Gender pGender);
    // Adds every free outfit not yet owned to the owned list, in catalogue order.
    void UnlockDefaultCostumes();
    // Appends the id to the owned list (again when present).
    void AddAvatarOutfitToOwned(int32_t avatarOutfitId) override;
    void AddOutfitToNew(int32_t outfitID) override;
    // Takes the first occurrence of the id out of the new list.
    void RemoveOutfitFromNew(int32_t outfitID);
    // The ids of the new list, in stored order.
    std::vector<int32_t> GetNewOutfits() const;
    // Forgets every owned outfit; new-outfit marks and the worn costume stay.
    void ClearAllAvatarOutfits() override;
    // "<costume>_<gender>"; an empty gender becomes "Girl" or "Boy" from the stored gender.
    std::string FormatAvatarCostumeWithGender(std::string_view costume, std::string_view gender) const;

    // The ids of a ':'-joined list; pieces that are not ids are skipped.
    static std::vector<int32_t> ParseIds(std::string_view list);

private:
    void Append(std::string_view key, int32_t id);
};

} // namespace Zorvex::Project
