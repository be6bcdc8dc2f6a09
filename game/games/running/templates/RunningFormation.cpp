#include "game/games/running/templates/RunningFormation.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/RunFormationHandler.h"
#include "game/core/players/Runningback.h"
#include "game/core/players/templates/Player.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/games/running/RunningLogic.h"

#include <string>
#include <vector>

namespace Zorvex::Project::Templates {

namespace {

template <class T>
T& Figure(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, const glm::vec3& at, bool home) {
    T& player = BuildPlayerFigure<T>(scene, name, parent);
    player.teamAffiliation = home ? Character::PlayerTeam::Home : Character::PlayerTeam::Visitor;
    Engine::Transform& t = player.GetTransform();
    t.SetLocalPosition(at);
    // The offence faces the goal it attacks, the defence faces the offence.
    if (!home) t.SetLocalRotation(Engine::Math::Euler({0.0f, 180.0f, 0.0f}));
    return player;
}

} // namespace

Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene) { return BuildRunningFormation(scene, RunningFormationLayout{}); }

Engine::SceneObject& BuildRunningFormation(Engine::Scene& scene, const RunningFormationLayout& layout) {
    Engine::SceneObject& root = scene.CreateObject("RunningFormation");
    Engine::Transform* r = &root.GetTransform();
    auto* logic = root.AddComponent<RunningLogic>();
    RunFormationHandler& handler = *logic->formationHandler;

    std::vector<Engine::Ref<Player>> players;
    Runningback& runner = Figure<Runningback>(scene, "Runningback", r, layout.runner, true);
    // A scorer dances his touchdown in front of the celebration cameras.
    runner.GetSceneObject().AddComponent<PlayerTouchdownCelebration>();
    logic->runner = &runner;
    handler.runningback = &runner;
    players.emplace_back(&runner);
    Quarterback& qb = Figure<Quarterback>(scene, "Quarterback", r, layout.quarterback, true);
    handler.quarterback = &qb;
    players.emplace_back(&qb);

    static constexpr std::array<const char*, 5> LineNames{"FarLeft", "Left", "Centre", "Right", "FarRight"};
    std::array<Engine::Ref<Player>*, 5> line{&handler.scrimmageFarLeft, &handler.scrimmageLeft, &handler.scrimmageCentre,
                                             &handler.scrimmageRight, &handler.scrimmageFarRight};
    for (size_t i = 0; i < line.size(); ++i) {
        Blocker& blocker = Figure<Blocker>(scene, std::string("Lineman") + LineNames[i], r, layout.linemen[i], true);
        *line[i] = &blocker;
        players.emplace_back(&blocker);
    }
    for (int i = 0; i < RunFormationHandler::REQUIRED_DEFENDER_REFERENCES; ++i) {
        // They start on the default formation's spots until the first play places them.
        Player& defender = Figure<Player>(scene, "Defender" + std::to_string(i + 1), r, layout.spots[static_cast<size_t>(i + 5)], false);
        handler.defenders.emplace_back(&defender);
        players.emplace_back(&defender);
    }

    static constexpr std::array<const char*, 12> SpotNames{
        "LinebackerFarLeft", "LinebackerLeft",  "LinebackerCentre", "LinebackerRight",  "LinebackerFarRight",
        "CornerbackLeft",    "CornerbackRight", "ScrimmageFarLeft", "ScrimmageLeft",    "ScrimmageCentre",
        "ScrimmageRight",    "ScrimmageFarRight"};
    Engine::SceneObject& spots = scene.CreateObject("Spots", r);
    for (size_t i = 0; i < SpotNames.size(); ++i) {
        Engine::SceneObject& spot = scene.CreateObject(SpotNames[i], &spots.GetTransform());
        spot.GetTransform().SetLocalPosition(layout.spots[i]);
        handler.spotMarkers[i] = &spot;
    }

    Engine::SceneObject& ball = PropsBuilders::Ball(scene);
    ball.GetTransform().SetParent(r, false);
    ball.GetTransform().SetLocalPosition(layout.ball);
    logic->SetBallObject(&ball);
    logic->SetPlayers(std::move(players));
    return root;
}

} // namespace Zorvex::Project::Templates
