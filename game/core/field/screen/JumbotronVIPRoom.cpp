/*
 * Dresses a set of avatar spawners for a team and plays events on the player's avatar. The set may
 * arrive late or be replaced, so the team, costume and last event are stored as they are asked
 * for; OnSetMade then takes the spawners from the new set, spawns for the stored team and replays
 * an event that is still waiting.
 */
#include "game/core/field/screen/JumbotronVIPRoom.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "framework/PrefsManager.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/room/VIP_SuiteSpawner.h"
#include "game/avatar/spawners/AvatarSpawner.h"
#include "game/shell/GameController.h"

namespace Zorvex::Project {

void JumbotronVIPRoom::SetAvatarContainer(Engine::SceneObject* container) {
    _avatarContainer = container;
    _playerSpawner.Reset();
    _fanSpawners.clear();
    if (!container) return;
    std::vector<AvatarSpawner*> spawners;
    container->GetComponentsInChildren(spawners, true);
    for (AvatarSpawner* spawner : spawners) {
        // Only the first spawner with the player's name becomes the player's; a second one of that
        // name would be filled with a random fan.
        if (!_playerSpawner && spawner->GetSceneObject().Name() == PLAYER_SPAWNER)
            _playerSpawner = spawner;
        else
            _fanSpawners.emplace_back(spawner);
    }
}

void JumbotronVIPRoom::SetModelView(Engine::ObjectRenderer3D* view) {
    const Engine::Delegate<void()> made(this, &JumbotronVIPRoom::OnSetMade);
    // The old view is let go first, otherwise a set it makes later would still call OnSetMade on
    // this room.
    if (Engine::ObjectRenderer3D* old = _modelView.Get()) old->TargetInstantiated.RemoveAll(made);
    _modelView = view;
    if (!view) return;
    view->TargetInstantiated.Add(made);
    // A view that already has its target has raised the event before this room listened, so the
    // set is taken here.
    if (view->Target()) OnSetMade();
}

void JumbotronVIPRoom::OnDestroy() {
    if (Engine::ObjectRenderer3D* view = _modelView.Get())
        view->TargetInstantiated.RemoveAll(Engine::Delegate<void()>(this, &JumbotronVIPRoom::OnSetMade));
}

void JumbotronVIPRoom::OnSetMade() {
    const Engine::ObjectRenderer3D* view = _modelView.Get();
    SetAvatarContainer(view ? view->Target() : nullptr);
    // Avatars are spawned before the event is replayed, because SetPlayerAnimation needs the
    // player's avatar to exist. An empty team means InitForTeam has not given one yet, and the
    // spawners stay untouched.
    if (!_team.empty()) SpawnAvatars();
    if (_eventPending) SetPlayerAnimation(_lastEvent);
}

void JumbotronVIPRoom::InitForTeam(std::string_view team) {
    _team = std::string(team);
    const GameController* root = GameController::Instance();
    const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    // The stored costume is read again on each call; without a game controller or preferences the
    // default is used.
    _costume = prefs ? prefs->GetString(COSTUME_KEY, DEFAULT_COSTUME) : std::string(DEFAULT_COSTUME);
    SpawnAvatars();
}

void JumbotronVIPRoom::SpawnAvatars() {
    for (const Engine::Ref<AvatarSpawner>& ref : _fanSpawners) {
        AvatarSpawner* fan = ref.Get();
        if (!fan) {
            Engine::Log::Warning("Avatar is null");
            continue;
        }
        fan->SpawnRandomAvatar(_team);
    }
    if (AvatarSpawner* player = _playerSpawner.Get()) player->SpawnAvatar(_costume, _team);
    if (const Engine::SceneObject* container = _avatarContainer.Get())
        if (auto* suite = container->GetComponentInChildren<VIP_SuiteSpawner>(true)) suite->SetTeam(_team);
}

void JumbotronVIPRoom::SetAnimationPlayer(PlayAvatarAnimation* player) { _animationPlayer = player; }

AvatarSpawner* JumbotronVIPRoom::PlayerSpawner() const { return _playerSpawner.Get(); }

PlayAvatarAnimation* JumbotronVIPRoom::AnimationPlayer() const { return _animationPlayer.Get(); }

void JumbotronVIPRoom::SetPlayerAnimation(std::string_view eventName) {
    _lastEvent = std::string(eventName);
    const AvatarSpawner* spawner = _playerSpawner.Get();
    AvatarCustom* avatar = spawner ? spawner->GetAvatarCustom() : nullptr;
    // An avatar of a set no longer shown (the renderer makes a fresh one when the room comes on
    // again) does not count: the event waits for the new set.
    if (avatar && !avatar->GetSceneObject().IsActiveInHierarchy()) avatar = nullptr;
    PlayAvatarAnimation* player = _animationPlayer.Get();
    // Either a missing avatar or a missing animation player keeps the event waiting. Only
    // OnSetMade looks at this flag, so setting the animation player later does not start the event
    // by itself.
    _eventPending = !avatar || !player;
    if (!_eventPending) player->PlayEventAnimation(eventName, avatar);
}

} // namespace Zorvex::Project
