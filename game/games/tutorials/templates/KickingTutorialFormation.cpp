/*
 * Builds the kicking tutorial's formation under a single logic object and returns that object. The
 * kicker, holder, blockers, kick points and ball take their places from one
 * KickingFormationLayout, and the logic gets a pointer to each as it is made. The root is placed
 * first, and what is set by local position moves with it.
 */
#include "game/games/tutorials/templates/KickingTutorialFormation.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/players/Blocker.h"
#include "game/core/players/Kicker.h"
#include "game/core/players/templates/Formation.h"
#include "game/core/props/templates/PropsBuilders.h"
#include "game/games/kicking/templates/KickingFormation.h"
#include "game/games/tutorials/KickingTutorialLogic.h"

#include <string>

namespace Zorvex::Project::Templates {

namespace {

// The goal line is at z = 75, 1.5 units a yard.
constexpr float KickLineZ = 75.0f - 20.0f * 1.5f;

} // namespace

Engine::SceneObject& BuildKickingTutorialFormation(Engine::Scene& scene) {
    constexpr auto Home = Character::PlayerTeam::Home;
    const KickingFormationLayout layout;
    KickingTutorialLogic& logic = StartFormation<KickingTutorialLogic>(scene, "KickingTutorialFormation");
    // KickLineZ comes to 75 - 20 * 1.5 = 45. The kick points and the ball are local to this root,
    // so changing it shifts them too.
    logic.GetTransform().SetPosition({0.0f, 0.0f, KickLineZ});
    Engine::Transform* root = &logic.GetTransform();

    Kicker& kicker = Figure<Kicker>(scene, "Kicker", root, layout.kicker, Home);
    logic.kicker = &kicker;
    // The list starts with the kicker, then the holder, then the blockers in layout order.
    logic.players.emplace_back(&kicker);
    logic.players.emplace_back(&Figure<Player>(scene, "Holder", root, layout.holder, Home));
    for (size_t i = 0; i < layout.offensiveBlockers.size(); ++i)
        logic.players.emplace_back(&Figure<Blocker>(scene, "OffensiveBlocker" + std::to_string(i + 1), root, layout.offensiveBlockers[i], Home));

    const auto point = [&](const char* name, const glm::vec3& at) {
        Engine::SceneObject& object = scene.CreateObject(name, root);
        object.GetTransform().SetLocalPosition(at);
        return &object;
    };
    logic.ballKickPoint = point("BallKickPoint", layout.ballKickPoint);
    logic.kickerKickPoint = point("KickerKickPoint", layout.kickerKickPoint);
    Engine::SceneObject& ball = PropsBuilders::Ball(scene);
    ball.GetTransform().SetParent(root, false);
    // Set after the parenting, so the layout's value counts from the root.
    ball.GetTransform().SetLocalPosition(layout.ball);
    logic.ball = &ball;
    return logic.GetSceneObject();
}

} // namespace Zorvex::Project::Templates
