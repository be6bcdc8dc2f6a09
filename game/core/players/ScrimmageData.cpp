/*
 * Passes an animation state or a navigation stop on to both blocker lines, skipping references
 * that yield no player.
 */
#include "game/core/players/ScrimmageData.h"

#include "game/core/players/Player.h"

namespace Zorvex::Project {

void ScrimmageData::SetAllAnimationState(Character::AnimState state) {
    // The list holds the vectors' addresses, so neither line is copied.
    for (const auto& line : {&offensiveBlocker, &defensiveBlocker})
        for (const Engine::Ref<Player>& player : *line)
            if (Player* p = player.Get()) p->SetAnimationState(state);
}

void ScrimmageData::StopAllNavigation() {
    for (const auto& line : {&offensiveBlocker, &defensiveBlocker})
        for (const Engine::Ref<Player>& player : *line)
            if (Player* p = player.Get()) p->StopNavigation();
}

} // namespace Zorvex::Project
