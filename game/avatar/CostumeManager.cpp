#include "game/avatar/CostumeManager.h"

#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/PrefsManager.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/OutfitIdList.h"
#include "game/shell/GameController.h"

#include <algorithm>
#include <string>

namespace Zorvex::Project {

namespace {

using Vimble::AvatarOutfitData;

Engine::PrefsStore* Store() {
    Engine::Scene* scene = Engine::Scene::TryActive();
    return scene ? scene->FindService<Engine::PrefsStore>() : nullptr;
}

std::string Read(std::string_view key) {
    const Engine::PrefsStore* store = Store();
    return store ? store->GetString(key) : std::string();
}

} // namespace

CostumeManager& CostumeManager::Instance() { return Engine::Scene::Active().Service<CostumeManager>(); }

std::vector<int32_t> CostumeManager::ParseIds(std::string_view list) { return OutfitIdList::Parse(list); }

std::vector<AvatarOutfitData> CostumeManager::GetAvatarOutfits() const {
    const GameController* root = GameController::Instance();
    const DataManager* data = root ? root->DataManager() : nullptr;
    return data ? data->SQLGetListFromTable<AvatarOutfitData>() : std::vector<AvatarOutfitData>();
}

std::vector<AvatarOutfitData> CostumeManager::GetAvatarOutfitsOwned() const {
    const std::vector<int32_t> owned = ParseIds(Read(UserDefines::Keys::Owned_Outfits));
    std::vector<AvatarOutfitData> outfits = GetAvatarOutfits();
    std::erase_if(outfits, [&](const AvatarOutfitData& o) { return std::find(owned.begin(), owned.end(), o.ID) == owned.end(); });
    return outfits;
}

AvatarOutfitData CostumeManager::GetEquippedOutfit() const {
    const std::string costume = Read(UserDefines::Keys::AvatarCostume);
    const std::string_view worn = std::string_view(costume).substr(0, costume.find('_'));
    if (!worn.empty())
        for (const AvatarOutfitData& outfit : GetAvatarOutfitsOwned())
            if (outfit.Template == worn) return outfit;
    for (const AvatarOutfitData& outfit : GetAvatarOutfits())
        if (outfit.Template == "Generic") return outfit;
    return {};
}

void CostumeManager::Append(std::string_view key, int32_t id) {
    Engine::PrefsStore* store = Store();
    if (!store) return;
    std::string list = store->GetString(key);
    if (!list.empty()) list += ':';
    list += std::to_string(id);
    store->SetString(key, list);
    // The next save of the preferences writes it.
    if (const GameController* root = GameController::Instance(); root && root->PrefsManager()) root->PrefsManager()->MarkDirty();
}

void CostumeManager::AddAvatarOutfitToOwned(int32_t avatarOutfitId) { Append(UserDefines::Keys::Owned_Outfits, avatarOutfitId); }

void CostumeManager::AddOutfitToNew(int32_t outfitID) { Append(UserDefines::Keys::New_Outfits, outfitID); }

void CostumeManager::ClearAllAvatarOutfits() {
    if (Engine::PrefsStore* store = Store()) store->DeleteKey(UserDefines::Keys::Owned_Outfits);
    if (const GameController* root = GameController::Instance(); root && root->PrefsManager()) root->PrefsManager()->MarkDirty();
}

} // namespace Zorvex::Project
