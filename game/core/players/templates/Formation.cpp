/*
 * Sets a figure or the ball down at a spot local to its parent, and hands the ball to the logic.
 */
#include "game/core/players/templates/Formation.h"

#include "engine/core/Math.h"
#include "game/core/props/templates/PropsBuilders.h"

namespace Zorvex::Project::Templates {

void PlaceFigure(Player& player, const glm::vec3& at, Character::PlayerTeam side) {
    player.teamAffiliation = side;
    Engine::Transform& t = player.GetTransform();
    t.SetLocalPosition(at);
    // Only the other side is turned half round; a Home figure keeps the rotation it already has.
    if (side != Character::PlayerTeam::Home) t.SetLocalRotation(Engine::Math::Euler({0.0f, 180.0f, 0.0f}));
}

void PlaceBall(Engine::Scene& scene, ChallengeLogicBase& logic, const glm::vec3& at) {
    Engine::SceneObject& ball = PropsBuilders::Ball(scene);
    ball.GetTransform().SetParent(&logic.GetTransform(), false);
    ball.GetTransform().SetLocalPosition(at);
    logic.SetBallObject(&ball);
}

} // namespace Zorvex::Project::Templates
