/*
 * Builds the starting formation: an object carrying the game's logic, a single home-team runner at
 * the origin and a ball 0.6 from him along negative z. The logic's object is returned as the root.
 */
#include "game/core/players/templates/Formation.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballMayhemLogic.h"
#include "game/weekly/flamingfootballmayhem/FlamingFootballPlayer.h"
#include "game/weekly/flamingfootballmayhem/templates/FlamingFootballMayhemTemplates.h"

#include <array>

namespace Zorvex::Project {

Engine::SceneObject& FlamingFootballMayhemTemplates::BuildFormation(Engine::Scene& scene) {
    using Role = Templates::FormationRole<FlamingFootballMayhemLogic>;
    auto& logic = Templates::StartFormation<FlamingFootballMayhemLogic>(scene, "FlamingFootballMayhemFormation");
    // The runner starts in the middle of the field, facing the far end.
    const std::array<Role, 1> roles{Role::Of<FlamingFootballPlayer>(
        "FlamingFootballPlayer", {0.0f, 0.0f, 0.0f}, Character::PlayerTeam::Home,
        [](FlamingFootballMayhemLogic& l, FlamingFootballPlayer& runner) { l._player = &runner; })};
    // The setter in the role is what fills the logic's _player here; a role without it would leave
    // that reference unset.
    Templates::PlaceFigures<FlamingFootballMayhemLogic>(scene, logic, roles);
    Templates::PlaceBall(scene, logic, {0.0f, 0.25f, -0.6f});
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project
