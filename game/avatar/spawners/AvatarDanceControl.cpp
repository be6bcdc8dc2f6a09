/*
 * Plays a costume list as a chain: enabling starts the first avatar, and its animator event,
 * raised when the dance is done, advances the index and spawns the next one. The index and the
 * references to the current avatar and its events carry the state between steps. The chain ends
 * when the index reaches the list's size, or when a spawn fails, because then there is no event
 * left to wait for.
 */
#include "game/avatar/spawners/AvatarDanceControl.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/AvatarLook.h"
#include "game/avatar/spawners/AvatarSpawner.h"

#include <fmt/format.h>

#include <vector>

namespace Zorvex::Project {

std::string AvatarDanceControl::DefaultTeam() { return AvatarLook::TeamName(20); }

AvatarCustom* AvatarDanceControl::GetAvatarCustom() const { return _avatarCustom.Get(); }

void AvatarDanceControl::OnEnable() {
    // Later enables do nothing, so the list is not restarted and the handler is not added a second
    // time.
    if (_started) return;
    _started = true;
    _costumeIndex = 0;
    PlayCurrent();
}

void AvatarDanceControl::AnimationComplete() {
    // This must come before PlayCurrent, which replaces _avatarEvents and with it the way to reach
    // the old avatar's event.
    if (AvatarAnimatorEvents* events = _avatarEvents.Get())
        events->OnAnimationDonePlaying -= {this, &AvatarDanceControl::AnimationComplete};
    ++_costumeIndex;
    PlayCurrent();
}

void AvatarDanceControl::PlayCurrent() {
    // With two costumes, indices 0 and 1 play and index 2 stops here. An empty list stops at once.
    if (_costumeIndex >= static_cast<int32_t>(costumes.size())) {
        Engine::Log::Info("done");
        return;
    }
    SpawnRandomAvatar(team, costumes[static_cast<size_t>(_costumeIndex)]);
    if (AvatarAnimatorEvents* events = _avatarEvents.Get())
        events->OnAnimationDonePlaying += {this, &AvatarDanceControl::AnimationComplete};
    if (AvatarCustom* avatar = _avatarCustom.Get()) avatar->PlayAnimation(dance, -1);
}

void AvatarDanceControl::SpawnRandomAvatar(std::string_view teamID, std::string_view costume) {
    // Every child goes, whether or not it is an avatar. The pointers are gathered first so that
    // destroying cannot disturb the list being walked.
    std::vector<Engine::SceneObject*> children;
    for (Engine::Transform* child : GetTransform().Children()) children.push_back(&child->GetSceneObject());
    for (Engine::SceneObject* child : children) GetScene().Destroy(child);
    // Cleared before anything can fail: after an early return below, PlayCurrent finds both empty
    // and neither subscribes nor plays.
    _avatarCustom = nullptr;
    _avatarEvents = nullptr;

    Engine::Random& random = AvatarLook::Random();
    const Engine::Color skin = AvatarLook::SkinColor(random.Range(0, static_cast<int>(UserDefines::AvatarSkinColorMappings().size())));
    const Engine::Color hair = AvatarLook::HairColor(random.Range(0, static_cast<int>(UserDefines::AvatarHairColorMappings().size())));
    const std::string teamName = teamID.empty() ? AvatarLook::RandomTeam(random) : std::string(teamID);
    // Genders are always drawn, whatever the placed flag says.
    const std::string_view gender = AvatarLook::RandomGender(random);

    const Engine::TemplatePtr container = Engine::Resources::LoadTemplate(AvatarCustom::TemplatePath);
    Engine::SceneObject* copy = container ? GetScene().Instantiate(container, &GetTransform()) : nullptr;
    AvatarCustom* avatar = copy ? copy->GetComponent<AvatarCustom>() : nullptr;
    if (!avatar) {
        Engine::Log::Error("[AvatarDanceControl] no avatar container to dance with");
        return;
    }
    copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    copy->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The costume "Pirate" with the gender "Girl" becomes "Pirate_Girl". An empty costume leaves
    // the one the container came with.
    if (!costume.empty()) avatar->SetCostume(fmt::format("{}_{}", costume, gender));
    avatar->Rebuild(AvatarCustom::AVATAR_CREATOR_LAYER);
    avatar->SetTeam(teamName);
    avatar->SetExpression(0);
    avatar->SetSkinTone(skin);
    avatar->SetHairColor(hair);
    avatar->AddAnimationCompleteEvents();
    _avatarCustom = avatar;
    _avatarEvents = avatar->AnimatorEvents();
}

} // namespace Zorvex::Project
