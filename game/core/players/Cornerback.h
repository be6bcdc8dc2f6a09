#pragma once

#include "engine/core/Ref.h"
#include "game/core/players/Player.h"

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

// The pass defender: its own grade table and whether it has taken the ball.
class Cornerback : public Player {
public:
    bool HasControlOfBall = false;

    void SetBallAttachPoint(Engine::SceneObject* attachPoint);
    Engine::SceneObject* BallAttachPoint() const;

    void StartInit() override;
    void SetCharacterType(PlayerType characterType) override;
    void GiveBall(Engine::Component* ball) override;

private:
    Engine::Ref<Engine::SceneObject> _ballAttachPoint;
};

} // namespace Zorvex::Project
