#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/data/constants/UserDefines.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zorvex::Project {

// What the menus need of the avatar drawn into a UI element (the leaderboard rows): set the look;
// OnImageRendered is raised each time a new picture is made. The avatar renderer derives from this;
// a row without one shows no avatar.
class AvatarRenderer : public Engine::Component {
public:
    virtual void Initialize(int32_t colorIDSkin, int32_t colorIDHair, int32_t costumeID, const std::string& team,
                            UserDefines::Gender gender) = 0;
    // The player's own row gives the stored colour texts ("#RRGGBBAA") after Initialize.
    virtual void SetHairColor(std::string_view /*hex*/) {}
    virtual void SetSkinTone(std::string_view /*hex*/) {}

    Engine::Event<void()> OnImageRendered;
};

} // namespace Zorvex::Project
