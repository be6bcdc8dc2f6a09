/*
 * Sets up a player who can take the ball: speeds by player type, and a ball that hangs from an
 * attach point once given. Control is cleared at initialisation and set by GiveBall.
 */
#include "game/core/players/Cornerback.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zorvex::Project {

void Cornerback::SetBallAttachPoint(Engine::SceneObject* attachPoint) { _ballAttachPoint = attachPoint; }
Engine::SceneObject* Cornerback::BallAttachPoint() const { return _ballAttachPoint.Get(); }

void Cornerback::StartInit() {
    Player::StartInit();
    HasControlOfBall = false;
}

void Cornerback::SetCharacterType(PlayerType characterType) {
    switch (characterType) {
    case PlayerType::Bad: SetBaseSpeed(10.0f); break;
    case PlayerType::Average: SetBaseSpeed(12.5f); break;
    case PlayerType::Star: SetBaseSpeed(15.0f); break;
    // Keeps whatever base speed is already set; acceleration and turning speed below still apply.
    case PlayerType::SuperHuman: break;
    }
    SetBaseAcceleration(50.0f);
    SetAngularVelocity(1000.0f);
}

void Cornerback::GiveBall(Engine::Component* ball) {
    Player::GiveBall(ball);
    // Set before the attach point is checked, so a figure without one still gains control and the
    // ball is simply not moved here.
    HasControlOfBall = true;
    Engine::SceneObject* attach = _ballAttachPoint.Get();
    if (!ball || !attach) return;
    Engine::Transform& b = ball->GetTransform();
    b.SetParent(&attach->GetTransform(), true);
    b.SetPosition(attach->GetTransform().Position());
    b.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

} // namespace Zorvex::Project
