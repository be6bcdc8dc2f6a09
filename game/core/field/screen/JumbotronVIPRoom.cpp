#include "game/core/field/screen/JumbotronVIPRoom.h"

#include "engine/core/SceneObject.h"
#include "framework/PrefsManager.h"
#include "game/shell/AvatarAnimationPlayer.h"
#include "game/shell/GameController.h"

namespace Zorvex::Project {

void JumbotronVIPRoom::InitForTeam(std::string_view team) {
    _team = std::string(team);
    const GameController* root = GameController::Instance();
    const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    _costume = prefs ? prefs->GetString(COSTUME_KEY, DEFAULT_COSTUME) : std::string(DEFAULT_COSTUME);
}

AvatarAnimationPlayer* JumbotronVIPRoom::FindAnimationPlayer() const {
    const Engine::SceneObject* container = _avatarContainer.Get();
    return container ? container->GetComponentInChildren<AvatarAnimationPlayer>(true) : nullptr;
}

void JumbotronVIPRoom::SetPlayerAnimation(std::string_view eventName) {
    _lastEvent = std::string(eventName);
    if (AvatarAnimationPlayer* player = FindAnimationPlayer()) player->PlayEventAnimation(eventName);
}

} // namespace Zorvex::Project
