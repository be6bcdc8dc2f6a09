#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace Zorvex::Project {

class AvatarCustom;

// Makes an avatar as its own child in a 3D scene: the player's avatar from the stored look, or a
// random one. Every spawn destroys the previous avatar first; only the newest is remembered.
class AvatarSpawner : public Engine::Component {
public:
    // Placed values (set before the object becomes active).
    bool autospawn = true;
    bool randomize = false;

    // The avatar spawned last; none before the first spawn or when the last one failed.
    AvatarCustom* GetAvatarCustom() const;
    const std::string& CurrentCostume() const { return _currentCostume; }

    // An avatar in `costume` with the stored colours; an empty team means the selected team.
    void SpawnAvatar(const std::string& costume, std::string_view teamID = {});
    // A random look, outfit and gender; an empty team draws one of the 32 teams.
    void SpawnRandomAvatar(std::string_view teamID = {});
    // Destroys every child that carries an avatar.
    void DestroyCostume();

    void OnCreate() override;

private:
    // Instantiates the avatar container under the spawner and rebuilds it in `costume`; none on failure.
    AvatarCustom* MakeAvatar(const std::string& costume);

    std::string _currentCostume = "Ninja";
    Engine::Ref<AvatarCustom> _avatarCustom;
};

} // namespace Zorvex::Project
