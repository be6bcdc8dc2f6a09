#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ObjectRenderer3D;
}

namespace Zorvex::Project {

class AvatarSpawner;
class PlayAvatarAnimation;

// The little room on the avatar panel: the player's own avatar, in his stored costume, among random
// fans in the team's colours, playing the intro and outro events. The avatars stand in a set (the
// avatar container); a room drawn through a 3D-object-in-UI renderer takes the set the renderer
// makes each time it comes on, and dresses it for the team given last.
class JumbotronVIPRoom final : public Engine::Component {
public:
    static constexpr std::string_view COSTUME_KEY = "Avatar_Costume";
    static constexpr std::string_view DEFAULT_COSTUME = "Generic_Boy";
    // The set's spawner of the player's avatar; every other spawner in the set is a fan's.
    static constexpr std::string_view PLAYER_SPAWNER = "PlayerSpawner";

    // The set: its spawners are taken from it at once.
    void SetAvatarContainer(Engine::SceneObject* container);
    Engine::SceneObject* AvatarContainer() const { return _avatarContainer.Get(); }
    void SetModelView(Engine::ObjectRenderer3D* view);
    void SetAnimationPlayer(PlayAvatarAnimation* player);

    // A random fan on each fan spawner and the player's costume (from the preferences) on his, all
    // in the team; the suite takes the team's colours.
    void InitForTeam(std::string_view team);
    // Plays the event on the player's avatar; asked before the set is drawn, it plays once it is.
    void SetPlayerAnimation(std::string_view eventName);

    AvatarSpawner* PlayerSpawner() const;
    const std::vector<Engine::Ref<AvatarSpawner>>& FanSpawners() const { return _fanSpawners; }
    PlayAvatarAnimation* AnimationPlayer() const;
    const std::string& Team() const { return _team; }
    const std::string& Costume() const { return _costume; }
    const std::string& LastEvent() const { return _lastEvent; }

    void OnDestroy() override;

private:
    void OnSetMade();
    void SpawnAvatars();

    Engine::Ref<Engine::ObjectRenderer3D> _modelView;
    Engine::Ref<Engine::SceneObject> _avatarContainer;
    Engine::Ref<AvatarSpawner> _playerSpawner;
    std::vector<Engine::Ref<AvatarSpawner>> _fanSpawners;
    Engine::Ref<PlayAvatarAnimation> _animationPlayer;
    std::string _team;
    std::string _costume;
    std::string _lastEvent;
    bool _eventPending = false;
};

} // namespace Zorvex::Project
