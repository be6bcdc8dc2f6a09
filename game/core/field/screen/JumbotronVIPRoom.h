#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <string_view>

namespace Zorvex::Project {

class AvatarAnimationPlayer;

// The little room on the avatar panel where the player's avatar plays the intro and outro events.
// The avatar is whatever animation player sits under the avatar container (the avatar module puts
// one there); without one the room shows no animation and the panel still completes on time.
class JumbotronVIPRoom final : public Engine::Component {
public:
    static constexpr std::string_view COSTUME_KEY = "Avatar_Costume";
    static constexpr std::string_view DEFAULT_COSTUME = "Generic_Boy";

    void SetAvatarContainer(Engine::SceneObject* container) { _avatarContainer = container; }
    Engine::SceneObject* AvatarContainer() const { return _avatarContainer.Get(); }

    // Remembers the team and the player's costume (from the preferences) for the avatar.
    void InitForTeam(std::string_view team);
    // Plays the event on the avatar's animation player when there is one.
    void SetPlayerAnimation(std::string_view eventName);

    const std::string& Team() const { return _team; }
    const std::string& Costume() const { return _costume; }
    const std::string& LastEvent() const { return _lastEvent; }

private:
    AvatarAnimationPlayer* FindAnimationPlayer() const;

    Engine::Ref<Engine::SceneObject> _avatarContainer;
    std::string _team;
    std::string _costume;
    std::string _lastEvent;
};

} // namespace Zorvex::Project
