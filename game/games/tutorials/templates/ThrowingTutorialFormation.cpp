/*
 * Builds the throwing tutorial's formation under one logic object: quarterback with his pull-back
 * arrow, center, receivers paired with cornerbacks, and the ball. The overload without a layout
 * passes on a default one. Each figure is stored in the logic as it is made.
 */
#include "game/games/tutorials/templates/ThrowingTutorialFormation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Cornerback.h"
#include "game/core/players/Quarterback.h"
#include "game/core/players/Receiver.h"
#include "game/core/players/templates/Formation.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/games/throwing/templates/ThrowingFormation.h"
#include "game/games/tutorials/ThrowingTutorialLogic.h"

#include <string>

namespace Zorvex::Project::Templates {

Engine::SceneObject& BuildThrowingTutorialFormation(Engine::Scene& scene) {
    return BuildThrowingTutorialFormation(scene, ThrowingTutorialLayout{});
}

Engine::SceneObject& BuildThrowingTutorialFormation(Engine::Scene& scene, const ThrowingTutorialLayout& layout) {
    constexpr auto Home = Character::PlayerTeam::Home;
    constexpr auto Visitor = Character::PlayerTeam::Visitor;
    ThrowingTutorialLogic& logic = StartFormation<ThrowingTutorialLogic>(scene, "ThrowingTutorialFormation");
    Engine::Transform* root = &logic.GetTransform();

    Quarterback& qb = Figure<Quarterback>(scene, "Quarterback", root, layout.quarterback, Home);
    logic._quarterback = &qb;
    // The arrow is a child of the quarterback, so it goes where he goes; the logic keeps its
    // animator and not the object.
    logic._pullbackArrow = BuildPullbackArrow(scene, &qb.GetTransform()).GetComponent<Engine::Animator>();
    logic._blocker = &Figure<Blocker>(scene, "Center", root, layout.center, Home);
    // The count comes from the logic's matchups, while the layout has three receivers and three
    // cornerbacks. The sizes must be changed together. Index 0 pairs "Receiver1" with
    // "Cornerback1".
    for (size_t i = 0; i < logic._matchups.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        logic._matchups[i]._receiver = &Figure<Receiver>(scene, "Receiver" + n, root, layout.receivers[i], Home);
        logic._matchups[i]._cornerback = &Figure<Cornerback>(scene, "Cornerback" + n, root, layout.cornerbacks[i], Visitor);
    }

    Engine::SceneObject& ball = PropsBuilders::Ball(scene);
    ball.GetTransform().SetParent(root, false);
    // Local to the root, so it is set after the parenting.
    ball.GetTransform().SetLocalPosition(layout.ball);
    logic._ball = &ball;
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
