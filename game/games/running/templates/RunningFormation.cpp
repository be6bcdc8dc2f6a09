#include "game/games/running/templates/RunningFormation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Formation.h"
#include "game/games/running/RunningLogic.h"

#include <string>
#include <vector>

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene) { return BuildRunningFormation(scene, RunningFormationLayout{}); }

Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene, const RunningFormationLayout& layout) {
    using Role = FormationRole<RunningLogic>;
    constexpr auto Home = Character::PlayerTeam::Home;
    constexpr auto Visitor = Character::PlayerTeam::Visitor;
    RunningLogic& logic = StartFormation<RunningLogic>(scene, "RunningFormation");

    std::vector<Role> roles;
    roles.push_back(Role::Of<Runningback>("Runningback", layout.runner, Home, [](RunningLogic& l, Runningback& runner) {
        // A scorer dances his touchdown in front of the celebration cameras.
        runner.GetSceneObject().AddComponent<PlayerTouchdownCelebration>();
        l.runner = &runner;
        l.formationHandler->runningback = &runner;
    }));
    roles.push_back(Role::Of<Quarterback>("Quarterback", layout.quarterback, Home,
                                          [](RunningLogic& l, Quarterback& qb) { l.formationHandler->quarterback = &qb; }));
    static constexpr std::array<const char*, 5> LineNames{"FarLeft", "Left", "Centre", "Right", "FarRight"};
    static constexpr std::array<Engine::Ref<Player> RunFormationHandler::*, 5> Line{
        &RunFormationHandler::scrimmageFarLeft, &RunFormationHandler::scrimmageLeft, &RunFormationHandler::scrimmageCentre,
        &RunFormationHandler::scrimmageRight, &RunFormationHandler::scrimmageFarRight};
    for (size_t i = 0; i < Line.size(); ++i)
        roles.push_back(Role::Of<Blocker>(std::string("Lineman") + LineNames[i], layout.linemen[i], Home,
                                          [slot = Line[i]](RunningLogic& l, Blocker& blocker) { (*l.formationHandler).*slot = &blocker; }));
    // They start on the default formation's spots until the first play places them.
    for (int i = 0; i < RunFormationHandler::REQUIRED_DEFENDER_REFERENCES; ++i)
        roles.push_back(Role::Of<Player>("Defender" + std::to_string(i + 1), layout.spots[static_cast<size_t>(i + 5)], Visitor,
                                         [](RunningLogic& l, Player& defender) { l.formationHandler->defenders.emplace_back(&defender); }));
    PlaceFigures<RunningLogic>(scene, logic, roles);

    static constexpr std::array<const char*, 12> SpotNames{
        "LinebackerFarLeft", "LinebackerLeft",  "LinebackerCentre", "LinebackerRight",  "LinebackerFarRight",
        "CornerbackLeft",    "CornerbackRight", "ScrimmageFarLeft", "ScrimmageLeft",    "ScrimmageCentre",
        "ScrimmageRight",    "ScrimmageFarRight"};
    Engine::SceneObject& spots = scene.CreateObject("Spots", &logic.GetTransform());
    for (size_t i = 0; i < SpotNames.size(); ++i) {
        Engine::SceneObject& spot = scene.CreateObject(SpotNames[i], &spots.GetTransform());
        spot.GetTransform().SetLocalPosition(layout.spots[i]);
        logic.formationHandler->spotMarkers[i] = &spot;
    }

    PlaceBall(scene, logic, layout.ball);
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
