/*
 * Places one avatar under this object, either from the stored look or from random draws. Both
 * spawn methods first clear the old avatar, then have MakeAvatar instantiate and build the
 * container, and finally apply team, expression and colours. The new avatar is remembered only
 * after that, so a failed spawn leaves the reference empty.
 */
#include "game/avatar/spawners/AvatarSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/AvatarLook.h"
#include "game/data/constants/UserDefines.h"

#include <fmt/format.h>

#include <vector>

namespace Zorvex::Project {

AvatarCustom* AvatarSpawner::GetAvatarCustom() const { return _avatarCustom.Get(); }

void AvatarSpawner::OnCreate() {
    // Read even when autospawn is off, so CurrentCostume gives the stored costume before any
    // spawn.
    _currentCostume = AvatarLook::StoredCostume();
    if (!autospawn) return;
    if (randomize)
        SpawnRandomAvatar();
    else
        SpawnAvatar(_currentCostume);
}

void AvatarSpawner::DestroyCostume() {
    // Gathered first: destroying detaches, which would shift the child list under the loop.
    std::vector<Engine::SceneObject*> doomed;
    for (Engine::Transform* child : GetTransform().Children())
        if (child->GetSceneObject().GetComponent<AvatarCustom>()) doomed.push_back(&child->GetSceneObject());
    for (Engine::SceneObject* object : doomed) GetScene().Destroy(object);
    _avatarCustom = nullptr;
}

AvatarCustom* AvatarSpawner::MakeAvatar(const std::string& costume) {
    const Engine::TemplatePtr container = Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath);
    if (!container) {
        Engine::Log::Error(fmt::format("[AvatarSpawner] no avatar container at '{}'", AvatarCustom::TemplatePath));
        return nullptr;
    }
    Engine::SceneObject* copy = GetScene().Instantiate(container, &GetTransform());
    AvatarCustom* avatar = copy ? copy->GetComponent<AvatarCustom>() : nullptr;
    if (!avatar) {
        Engine::Log::Error("[AvatarSpawner] the avatar container has no AvatarCustom");
        return nullptr;
    }
    Engine::Transform& placed = copy->GetTransform();
    // The local transform is reset so that the avatar stands exactly where the spawner does,
    // whatever placement the template carries.
    placed.SetLocalPosition({0.0f, 0.0f, 0.0f});
    placed.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    placed.SetLocalScale({1.0f, 1.0f, 1.0f});
    // The costume is set before Rebuild so that the model is built in it and not in the
    // container's own.
    avatar->SetCostume(costume);
    avatar->Rebuild(AvatarCustom::AVATAR_CREATOR_LAYER);
    return avatar;
}

void AvatarSpawner::SpawnAvatar(const std::string& costume, std::string_view teamID) {
    DestroyCostume();
    // OnCreate passes _currentCostume itself, so this can be a self-assignment, which std::string
    // allows.
    _currentCostume = costume;
    AvatarCustom* avatar = MakeAvatar(costume);
    if (!avatar) return;
    avatar->SetTeam(teamID.empty() ? AvatarLook::SelectedTeam() : std::string(teamID));
    avatar->SetExpression(0);
    // The stored texts replace the fixed defaults only when they are colours.
    avatar->SetSkinTone(AvatarLook::StoredSkinTone());
    avatar->SetHairColor(AvatarLook::StoredHairColor());
    _avatarCustom = avatar;
}

void AvatarSpawner::SpawnRandomAvatar(std::string_view teamID) {
    DestroyCostume();
    Engine::Random& random = AvatarLook::Random();
    const auto& skins = UserDefines::AvatarSkinColorMappings();
    const auto& hairs = UserDefines::AvatarHairColorMappings();
    // All draws share one stream, so their order matters: moving one changes the looks that follow
    // from the same sequence. A given team skips its own draw, which shifts the gender and outfit
    // draws.
    const Engine::Color skin = AvatarLook::SkinColor(random.Range(0, static_cast<int>(skins.size())));
    const Engine::Color hair = AvatarLook::HairColor(random.Range(0, static_cast<int>(hairs.size())));
    const std::string team = teamID.empty() ? AvatarLook::RandomTeam(random) : std::string(teamID);
    const std::string_view gender = AvatarLook::RandomGender(random);

    const CostumeManager& costumes = CostumeManager::Instance();
    // The upper bound is exclusive: five outfits give 0 to 4. At least 1 keeps the range valid
    // when there are no outfits, and then 0 is drawn.
    const int32_t outfitId = random.Range(0, std::max(costumes.GetAvatarOutfitCount(), 1));
    // The drawn number is matched against outfit IDs, not list positions. If no outfit has that
    // ID, the generic template stays.
    std::string costumeTemplate(CostumeManager::GenericTemplate);
    for (const Vimble::AvatarOutfitData& outfit : costumes.GetAvatarOutfits())
        if (outfit.ID == outfitId) {
            costumeTemplate = outfit.Template;
            break;
        }

    AvatarCustom* avatar = MakeAvatar(fmt::format("{}_{}", costumeTemplate, gender));
    if (!avatar) return;
    avatar->SetTeam(team);
    avatar->SetExpression(0);
    avatar->SetSkinTone(skin);
    avatar->SetHairColor(hair);
    _avatarCustom = avatar;
}

} // namespace Zorvex::Project
