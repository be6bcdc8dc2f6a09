#pragma once

#include "engine/core/Ref.h"
#include "game/core/players/Player.h"

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

// The passer: its own grade table (never dodges a tackle) and the ball held at its attach point.
class Quarterback : public Player {
public:
    void SetBallAttachPoint(Engine::SceneObject* attachPoint);
    Engine::SceneObject* BallAttachPoint() const;

    void SetCharacterType(PlayerType characterType) override;
    void GiveBall(Engine::Component* ball) override;

private:
    Engine::Ref<Engine::SceneObject> _ballAttachPoint;
};

} // namespace Zorvex::Project
