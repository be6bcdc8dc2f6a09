#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/players/Character.h"

#include <vector>

namespace Zorvex::Project {

class Player;

// The two blocker lines of a formation, set up in a logic's template.
class ScrimmageData : public Engine::Component {
public:
    std::vector<Engine::Ref<Player>> offensiveBlocker;
    std::vector<Engine::Ref<Player>> defensiveBlocker;

    void Initialize() {}
    // On every offensive blocker, then every defensive one.
    void SetAllAnimationState(Character::AnimState state);
    void StopAllNavigation();
};

} // namespace Zorvex::Project
