/*
 * Builds the starting formation: one object with the game logic, a single home-team running back
 * and the ball. The role's callback stores the placed runner in the logic, which ties the two
 * together.
 */
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Formation.h"
#include "game/weekly/frozenteammatefireball/FrozenTeammateFireballLogic.h"
#include "game/weekly/frozenteammatefireball/templates/FrozenTeammateFireballTemplates.h"

#include <array>

namespace Zorvex::Project {

Engine::SceneObject& FrozenTeammateFireballTemplates::BuildFormation(Engine::Scene& scene) {
    using Role = Templates::FormationRole<FrozenTeammateFireballLogic>;
    auto& logic = Templates::StartFormation<FrozenTeammateFireballLogic>(scene, "FrozenTeammateFireballFormation");
    // The running back starts behind the middle of the field, the first wave ahead of him.
    const std::array<Role, 1> roles{Role::Of<Runningback>(
        "Runningback", {0.0f, 0.0f, -30.0f}, Character::PlayerTeam::Home,
        [](FrozenTeammateFireballLogic& l, Runningback& runner) { l._runningback = &runner; })};
    Templates::PlaceFigures<FrozenTeammateFireballLogic>(scene, logic, roles);
    // The ball lies 0.6 behind the runner, who stands at z -30, and 0.25 above the formation's
    // origin.
    Templates::PlaceBall(scene, logic, {0.0f, 0.25f, -30.6f});
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project
