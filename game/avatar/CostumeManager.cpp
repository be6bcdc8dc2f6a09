/*
 * Joins two sources on each call: the outfit table from the data manager, and short strings in the
 * preferences holding the owned ids, the new ids and the worn costume. Lookups read a string,
 * parse it and match it against the table, so an id without a table row yields no outfit. Changes
 * rewrite the string and then call SaveNow, which flushes it. The helpers below prefer the game
 * controller's preferences manager and fall back to the scene's store, so the class also works in
 * a scene without that controller.
 */
#include "game/avatar/CostumeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/PrefsManager.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/OutfitIdList.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace Zorvex::Project {

namespace {

using Vimble::AvatarOutfitData;

Tandrel::PrefsManager* Manager() {
    const GameController* root = GameController::Instance();
    return root ? root->PrefsManager() : nullptr;
}

// Null without an active scene; reads then give an empty string and writes do nothing.
Engine::PrefsStore* Store() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? scene->FindService<Engine::PrefsStore>() : nullptr;
}

// The lists and the worn costume are read from the one store the preferences manager also uses.
std::string Read(std::string_view key) {
    if (const Tandrel::PrefsManager* prefs = Manager()) return prefs->GetString(key, "");
    const Engine::PrefsStore* store = Store();
    return store ? store->GetString(key) : std::string();
}

// Written through the manager; straight into the store only when there is no manager (a scene
// without the game controller).
void Write(std::string_view key, std::string_view value) {
    if (Tandrel::PrefsManager* prefs = Manager())
        prefs->SetString(key, value);
    else if (Engine::PrefsStore* store = Store())
        store->SetString(key, value);
}

// What the player owns and wears reaches storage when it changes, not at some later save.
void SaveNow() {
    if (Tandrel::PrefsManager* prefs = Manager()) {
        prefs->Save();
    } else if (Engine::PrefsStore* store = Store(); store && !store->Save()) {
        Engine::Log::Error("[CostumeManager] The outfits could not be written; they stay unsaved for the next save");
    }
}

// Ids 3, 7 and 12 become "3:7:12"; no ids give an empty string, which Append takes as a fresh
// list.
std::string Join(const std::vector<int32_t>& ids) {
    return fmt::format("{}", fmt::join(ids, ":"));
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

CostumeManager& CostumeManager::Instance() { return Engine::Scene::Active().Service<CostumeManager>(); }

std::vector<int32_t> CostumeManager::ParseIds(std::string_view list) { return OutfitIdList::Parse(list); }

// Also empty while there is no game controller or data manager, which leaves the owned and
// equipped lookups with nothing to return.
std::vector<AvatarOutfitData> CostumeManager::GetAvatarOutfits() const {
    const GameController* root = GameController::Instance();
    const DataManager* data = root ? root->DataManager() : nullptr;
    return data ? data->SQLGetListFromTable<AvatarOutfitData>() : std::vector<AvatarOutfitData>();
}

int32_t CostumeManager::GetAvatarOutfitCount() const { return static_cast<int32_t>(GetAvatarOutfits().size()); }

std::vector<AvatarOutfitData> CostumeManager::GetAvatarOutfitsOwned() const {
    const std::vector<int32_t> owned = ParseIds(Read(UserDefines::Keys::Owned_Outfits));
    if (owned.empty()) return {};
    // Filtering the table instead of walking the owned ids is what sets the order and drops
    // repeats: owned "5:2:5" against rows 1, 2, 5 gives 2, 5.
    std::vector<AvatarOutfitData> outfits = GetAvatarOutfits();
    std::erase_if(outfits, [&](const AvatarOutfitData& o) { return !Contains(owned, o.ID); });
    return outfits;
}

// Being in the list is not enough: the id must also have a table row, which keeps this in step
// with GetAvatarOutfitsOwned.
bool CostumeManager::IsOutfitOwned(const AvatarOutfitData& pData) const {
    return Contains(ParseIds(Read(UserDefines::Keys::Owned_Outfits)), pData.ID) &&
           std::ranges::any_of(GetAvatarOutfits(), [&](const AvatarOutfitData& o) { return o.ID == pData.ID; });
}

std::optional<AvatarOutfitData> CostumeManager::GetEquippedOutfit() const {
    const std::string costume = Read(UserDefines::Keys::AvatarCostume);
    const std::vector<AvatarOutfitData> outfits = GetAvatarOutfits();
    std::optional<AvatarOutfitData> generic;
    for (const AvatarOutfitData& outfit : outfits)
        if (outfit.Template == GenericTemplate) {
            // Taken without an ownership check, so a player who owns nothing still has an outfit
            // to wear.
            generic = outfit;
            break;
        }
    // "Pirate_Girl" gives "Pirate"; text without '_' is taken whole. Template names must not
    // contain '_' themselves, or the lookup sees only their first part. The view points into
    // costume, which has to outlive it.
    const std::string_view worn = std::string_view(costume).substr(0, costume.find('_'));
    if (worn.empty()) return generic;
    const std::vector<int32_t> owned = ParseIds(Read(UserDefines::Keys::Owned_Outfits));
    for (const AvatarOutfitData& outfit : outfits)
        if (outfit.Template == worn && Contains(owned, outfit.ID)) return outfit;
    return generic;
}

void CostumeManager::SetEquippedOutfit(std::string_view pOutfit, UserDefines::Gender pGender) {
    const std::vector<AvatarOutfitData> owned = GetAvatarOutfitsOwned();
    const bool isOwned = std::ranges::any_of(owned, [&](const AvatarOutfitData& o) { return o.Template == pOutfit; });
    const std::string_view name = isOwned ? pOutfit : GenericTemplate;
    // The gender is kept even when the template is replaced: an unowned "Pirate" for a girl is
    // stored as "Generic_Girl".
    Write(UserDefines::Keys::AvatarCostume,
          fmt::format("{}_{}", name, pGender == UserDefines::Gender::Boy ? "Boy" : "Girl"));
    SaveNow();
}

// Can be run repeatedly: once the free outfits are owned, nothing is written or saved.
void CostumeManager::UnlockDefaultCostumes() {
    bool added = false;
    for (const AvatarOutfitData& outfit : GetAvatarOutfits()) {
        if (outfit.Cost != 0) continue;
        // Read again for every outfit, so ids added earlier in this pass count.
        if (Contains(ParseIds(Read(UserDefines::Keys::Owned_Outfits)), outfit.ID)) continue;
        // Append leaves saving to its caller; AddAvatarOutfitToOwned would save once per outfit.
        Append(UserDefines::Keys::Owned_Outfits, outfit.ID);
        added = true;
    }
    // One save for the lot.
    if (added) SaveNow();
}

void CostumeManager::Append(std::string_view key, int32_t id) {
    std::string list = Read(key);
    if (!list.empty()) list += ':';
    list += std::to_string(id);
    Write(key, list);
}

void CostumeManager::AddAvatarOutfitToOwned(int32_t avatarOutfitId) {
    Append(UserDefines::Keys::Owned_Outfits, avatarOutfitId);
    SaveNow();
}

void CostumeManager::AddOutfitToNew(int32_t outfitID) {
    Append(UserDefines::Keys::New_Outfits, outfitID);
    SaveNow();
}

std::vector<int32_t> CostumeManager::GetNewOutfits() const { return ParseIds(Read(UserDefines::Keys::New_Outfits)); }

void CostumeManager::RemoveOutfitFromNew(int32_t outfitID) {
    std::vector<int32_t> ids = GetNewOutfits();
    const auto it = std::find(ids.begin(), ids.end(), outfitID);
    if (it == ids.end()) return;
    ids.erase(it);
    // The text is rebuilt from the parsed ids, so pieces the parser skipped disappear from storage
    // here as well.
    Write(UserDefines::Keys::New_Outfits, Join(ids));
    SaveNow();
}

// The worn costume's text remains, but GetEquippedOutfit checks ownership and so answers with the
// generic outfit until that one is owned again.
void CostumeManager::ClearAllAvatarOutfits() {
    if (Tandrel::PrefsManager* prefs = Manager())
        prefs->Remove(UserDefines::Keys::Owned_Outfits);
    else if (Engine::PrefsStore* store = Store())
        store->DeleteKey(UserDefines::Keys::Owned_Outfits);
    SaveNow();
}

std::string CostumeManager::FormatAvatarCostumeWithGender(std::string_view costume, std::string_view gender) const {
    std::string_view chosen = gender;
    if (chosen.empty()) {
        const GameController* root = GameController::Instance();
        const DataManager* data = root ? root->DataManager() : nullptr;
        // Only a stored Girl gives "Girl"; any other value, or no data manager, gives "Boy". A
        // gender passed in is used as it stands, unchecked.
        chosen = data && data->GetAvatarGender() == UserDefines::Gender::Girl ? "Girl" : "Boy";
    }
    return fmt::format("{}_{}", costume, chosen);
}

} // namespace Zorvex::Project
