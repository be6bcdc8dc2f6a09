/*
 * Sets the passer's movement values by grade and, after the base class has taken the ball, hangs
 * it on the attach point.
 */
#include "game/core/players/Quarterback.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zorvex::Project {

void Quarterback::SetBallAttachPoint(Engine::SceneObject* attachPoint) { _ballAttachPoint = attachPoint; }
Engine::SceneObject* Quarterback::BallAttachPoint() const { return _ballAttachPoint.Get(); }

void Quarterback::SetCharacterType(PlayerType characterType) {
    switch (characterType) {
    case PlayerType::Bad: SetBaseSpeed(7.5f); break;
    case PlayerType::Average: SetBaseSpeed(10.0f); break;
    case PlayerType::Star: SetBaseSpeed(10.5f); break;
    // Keeps whatever base speed was set before; the three values after the switch still apply.
    case PlayerType::SuperHuman: break;
    }
    SetBaseAcceleration(10.0f);
    SetAngularVelocity(2000.0f);
    SetTackleDodgeChance(0.0f);
}

void Quarterback::GiveBall(Engine::Component* ball) {
    Player::GiveBall(ball);
    Engine::SceneObject* attach = _ballAttachPoint.Get();
    if (!ball || !attach) return;
    Engine::Transform& b = ball->GetTransform();
    // The position is set after parenting, so the ball ends on the attach point wherever it was;
    // the identity rotation then lines it up with its new parent.
    b.SetParent(&attach->GetTransform(), true);
    b.SetPosition(attach->GetTransform().Position());
    b.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

} // namespace Zorvex::Project
