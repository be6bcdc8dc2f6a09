/*
 * Builds the catching drill's object tree in code: the logic at the root with the running back
 * placed by role, one child spot for each machine, and the templates for the ball and the ball
 * machine.
 */
#include "game/games/catching/templates/CatchingFormation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Formation.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/catching/CatchingLogic.h"

#include <string>
#include <vector>

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildCatchingFormation(Engine::Scene& scene) { return BuildCatchingFormation(scene, CatchingFormationLayout{}); }

Engine::SceneObject& BuildCatchingFormation(Engine::Scene& scene, const CatchingFormationLayout& layout) {
    using Role = FormationRole<CatchingLogic>;
    CatchingLogic& logic = StartFormation<CatchingLogic>(scene, "CatchingFormation");
    std::vector<Role> roles;
    // The callback passes the placed back to the logic through its _runningback member.
    roles.push_back(Role::Of<Runningback>("Runningback", layout.runningback, Character::PlayerTeam::Home,
                                          [](CatchingLogic& l, Runningback& back) { l._runningback = &back; }));
    PlaceFigures<CatchingLogic>(scene, logic, roles);

    // The spots hang under the logic's transform, so the layout's positions are local to it. Names
    // count from 1: the default three machines give JugPosition1 to JugPosition3, in the order of
    // _jugPositions.
    Engine::SceneObject& spots = scene.CreateObject("JugPositions", &logic.GetTransform());
    for (size_t i = 0; i < layout.machines.size(); ++i) {
        Engine::SceneObject& spot = scene.CreateObject("JugPosition" + std::to_string(i + 1), &spots.GetTransform());
        spot.GetTransform().SetLocalPosition(layout.machines[i]);
        logic._jugPositions.emplace_back(&spot.GetTransform());
    }
    logic._ballTemplate = Engine::Resources::LoadTemplate(AssetPaths::Game::Props::Ball);
    logic._jugTemplate = Engine::Resources::LoadTemplate(AssetPaths::Game::Catching::BallMachine);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
