#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/constants/UserDefines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class AvatarCustom;
class AvatarAnimatorEvents;
class AvatarSpawner;

// A showcase: a new random avatar for each costume of the list in turn, each dancing once.
class AvatarDanceControl : public Engine::Component {
public:
    // Placed values.
    std::vector<std::string> costumes;
    std::string team = DefaultTeam();
    bool randomizeGender = true;
    UserDefines::AvatarAnimation dance = UserDefines::AvatarAnimation::PirateJig;

    // The abbreviation of the team whose value is 20.
    static std::string DefaultTeam();

    int32_t CostumeIndex() const { return _costumeIndex; }
    AvatarCustom* GetAvatarCustom() const;

    void AnimationComplete();
    void SpawnRandomAvatar(std::string_view teamID, std::string_view costume);

    void OnEnable() override;

private:
    void PlayCurrent();

    Engine::Ref<AvatarSpawner> _avatar;
    Engine::Ref<AvatarCustom> _avatarCustom;
    Engine::Ref<AvatarAnimatorEvents> _avatarEvents;
    int32_t _costumeIndex = 0;
    bool _started = false;
};

} // namespace Zorvex::Project
